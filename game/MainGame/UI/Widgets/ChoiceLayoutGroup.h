#pragma once
#include <memory>

#include "engine/ui/LayoutGroup.h"

namespace game {

/// Lays out the choice buttons in square cells, `columns` to a row, each row
/// centred; with a lower child alignment the rows build up from the bottom.
/// Inactive children take no cell. Reports the height its rows need, so a
/// size fitter can grow the group. On the choice list's object.
class ChoiceLayoutGroup final : public engine::LayoutGroup {
public:
    int columns = 3;  // cells per row; below 1 reads as 1

    void CalculateLayoutInputHorizontal() override;  // both axes, from the width
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override { PlaceAlongAxis(0); }
    void SetLayoutVertical() override { PlaceAlongAxis(1); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ChoiceLayoutGroup>(*this);
    }

private:
    int Columns() const;
    float CellSize() const;
    void PlaceAlongAxis(int axis);
};

}  // namespace game
