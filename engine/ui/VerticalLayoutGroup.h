/*
 * Routes the four layout passes into the shared base code, giving axis 0 to the horizontal passes
 * and axis 1 to the vertical ones, with the same true flag in each call.
 */
#pragma once
#include <memory>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

/// Places its active children in a column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        // The base class step comes before the axis calculation.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

}  // namespace engine
