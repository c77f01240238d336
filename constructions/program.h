#pragma once
#include <QObject>

#include <memory>

namespace constructions {

// Starts Vavivezoda: its look, the selection window with the six construction windows
// created hidden behind it. The returned object owns every window of the run.
std::unique_ptr<QObject> start();

} // namespace constructions
