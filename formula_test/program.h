#pragma once
#include <QObject>

#include <memory>

namespace formula_test {

// Starts REZU: its look, its two windows, the start window on screen. The returned
// object owns every window of the run.
std::unique_ptr<QObject> start();

} // namespace formula_test
