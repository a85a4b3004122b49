/*
 * Binds the shared row-or-column code to a row: each pass hands over its axis, 0 for width and 1
 * for height, with isVertical false, so widths add up along the row while heights are handled
 * child by child.
 */
#pragma once
#include <memory>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

/// Places its active children in a row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<HorizontalLayoutGroup>(*this);
    }
};

}  // namespace engine
