#pragma once
#include <QObject>

#include <memory>

namespace kvintor {

// Starts Kvintor: its look, its windows, the selection window on screen. The returned
// object owns every window of the run.
std::unique_ptr<QObject> start();

} // namespace kvintor
