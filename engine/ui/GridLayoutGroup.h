#pragma once
#include <memory>

#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Places its active children in cells of one size, row by row (or column by
/// column), from a chosen corner; the block of cells is aligned by
/// childAlignment. The column or row count is free (as many as fit) or fixed.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 v);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 v);
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner v);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis v);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint v);
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int v);  // at least 1

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
