#pragma once
// The two formula objects of the algebraic calculator: the operations of the option
// buttons without a caption, one row beside each option.
#include "common/controls.h"

namespace kvintor {

// Draws Equation1 and Equation2 of the window's controls; each row's equals sign stands
// at the height of the centre of its option button. The background stays transparent,
// so the lines between the rows show through.
void drawOperationFormulas(const common::Controls &ui);

} // namespace kvintor
