/*
 * Works out how many columns and rows a grid of equal cells needs, reports the size that takes,
 * then sizes and places the children. The horizontal input pass runs before the width is settled,
 * so a flexible grid asks for a squarish block; the vertical input pass reads the rect's width
 * instead. The width must therefore be set before the vertical input pass. Positions on both axes
 * are written in the vertical layout pass, from the rect's width and height.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetCellSize(Vector2 v) {
    cellSize_ = v;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 v) {
    spacing_ = v;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner v) {
    startCorner_ = v;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis v) {
    startAxis_ = v;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint v) {
    constraint_ = v;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int v) {
    // At least one, because the layout passes divide the child count by this value.
    constraintCount_ = std::max(1, v);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 3 rows give 2.33, so 3 columns. The small
        // subtraction stops a quotient that lands just above a whole number from adding a column;
        // 6 children in 3 rows stay at 2.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
    } else {
        minColumns = 1;
        // The preferred shape is near square: 10 children have a root of 3.16 and so prefer 4
        // columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding().horizontal());
    // A run of n cells has n - 1 gaps, so one spacing is taken off: 3 columns of 100 with spacing
    // 10 ask for 320 plus padding. The -1 means no opinion on flexible size.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        RectTransform* self = rectTransform();
        float width = self != nullptr ? self->size().x : 0.0f;
        // Adding one spacing to the inner width lets cell plus gap divide it evenly: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps such an exact
        // fit from being floored to 2.
        int columns =
            std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                    (cellSize_.x + spacing_.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(columns)));
    }
    float space = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    // Minimum and preferred height are equal: once the number of rows is known, the grid has no
    // smaller form to offer.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    std::vector<RectTransform*> children = rectChildren();
    // The horizontal pass sizes every cell; the vertical pass places them,
    // once the group's own height is known.
    if (axis == 0) {
        for (RectTransform* child : children) {
            SetChildAlongAxis(*child, 0, 0.0f, cellSize_.x);
            SetChildAlongAxis(*child, 1, 0.0f, cellSize_.y);
        }
        return;
    }
    RectTransform* self = rectTransform();
    if (self == nullptr) return;
    int count = static_cast<int>(children.size());
    float width = self->size().x;
    float height = self->size().y;
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns make 2 full rows plus 1 for the
        // remainder. If they all fit in one row, the count stays 1.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX =
            cellSize_.x + spacing_.x <= 0
                ? INT_MAX
                : std::max(
                      1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                     (cellSize_.x + spacing_.x))));
        cellCountY =
            cellSize_.y + spacing_.y <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor((height - padding().vertical() + spacing_.y + 0.001f) /
                                                       (cellSize_.y + spacing_.y))));
    }
    // Depends on the order of the Corner values: the remainder selects the right side and the
    // quotient the lower one. LowerRight is 3, which gives 1 and 1.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Cuts the block down to the cells in use, so alignment applies to what is filled: 2
        // children where 4 columns fit span only 2. This also brings an INT_MAX count back to a
        // usable number.
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = std::clamp(
            cellCountY, 1,
            std::max(1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = std::clamp(
            cellCountX, 1,
            std::max(1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis)))));
    }
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                     actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 cells per row, child 4 lands in column 1 of row 1; with a vertical start axis the
        // two results swap roles.
        int posX = startAxis_ == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int posY = startAxis_ == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        // Mirrors inside the used block, not the whole rect: with 3 used columns, column 0 becomes
        // column 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * posX, cellSize_.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * posY, cellSize_.y);
    }
}

}  // namespace engine
