#pragma once
#include "construction_window.h"

namespace constructions {

// Form2: a segment AB divided into two equal parts by two arcs of one radius about A and
// B and the line through their crossings.
class BisectSegmentWindow : public ConstructionWindow
{
public:
    explicit BisectSegmentWindow(common::WindowSet &windows);

protected:
    void drawStep(int step) override;
};

} // namespace constructions
