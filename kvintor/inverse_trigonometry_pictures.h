#pragma once
// The text pictures of the inverse trigonometric calculator: the range table's entries,
// the note on arcsc X and arccsc X, the angle labels around the unit circle picture and the
// axis names inside it. Text only, black Calibri on a transparent strip.
#include "common/controls.h"
#include "common/formula.h"

namespace kvintor {

// The note on arcsc X and arccsc X (Image9), five lines at its natural size.
common::formula::Picture inverseNote();

// Draws Image1 to Image17 of the window's controls.
void drawInversePictures(const common::Controls &ui);

} // namespace kvintor
