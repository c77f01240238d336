#pragma once
#include "algebra.h"

#include "common/window_set.h"

namespace kvintor {

struct OperationRow;

// Form2: the algebraic calculator. Seventeen option buttons choose the operation, the
// result button computes c from a (and b).
class AlgebraWindow : public common::Window
{
public:
    explicit AlgebraWindow(common::WindowSet &windows);
    qint16 mode() const { return mode_; }

private:
    void chooseOperation(const OperationRow &row);
    void computeResult();

    common::WindowSet &windows_;
    common::Controls ui_;
    qint16 mode_ = NoOperation;
    float a_ = 0, b_ = 0, c_ = 0;
};

} // namespace kvintor
