/*
 * Derives one square cell size from the group's width and uses it both for the height it reports
 * and for placing the children. PlaceAlongAxis runs once per axis and works out each child's row
 * and column from its index alone.
 */
#include "game/MainGame/UI/Widgets/ChoiceLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace game {

int ChoiceLayoutGroup::Columns() const {
    return std::max(1, columns);
}

float ChoiceLayoutGroup::CellSize() const {
    engine::RectTransform* self = rectTransform();
    return self != nullptr ? self->size().x / static_cast<float>(Columns()) : 0.0f;
}

void ChoiceLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    engine::RectTransform* self = rectTransform();
    float width = self != nullptr ? self->size().x : 0.0f;
    int count = static_cast<int>(rectChildren().size());
    // Rounds up, so 7 children in 3 columns need (7 + 2) / 3 = 3 rows, and no children need 0.
    int rows = (count + Columns() - 1) / Columns();
    float height = CellSize() * static_cast<float>(rows);
    SetLayoutInputForAxis(width, width, -1.0f, 0);
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void ChoiceLayoutGroup::PlaceAlongAxis(int axis) {
    engine::RectTransform* self = rectTransform();
    if (self == nullptr) return;
    std::vector<engine::RectTransform*> children = rectChildren();
    int count = static_cast<int>(children.size());
    int perRow = Columns();
    float cell = CellSize();
    engine::Vector2 size = self->size();
    engine::TextAnchor alignment = childAlignment();
    bool fromBottom = alignment == engine::TextAnchor::LowerLeft ||
                      alignment == engine::TextAnchor::LowerCenter ||
                      alignment == engine::TextAnchor::LowerRight;
    for (int k = 0; k < count; ++k) {
        int row = k / perRow;
        if (axis == 0) {
            // A short last row is centred by its own count: the seventh child of 7, three to a row
            // in a width of 300, has a row of 1 and x = (300 - 100) / 2 = 100.
            int inRow = std::min(perRow, count - row * perRow);
            float x = (size.x - cell * static_cast<float>(inRow)) * 0.5f +
                      cell * static_cast<float>(k - perRow * row);
            SetChildAlongAxis(*children[k], 0, x, cell);
        } else {
            // From the bottom, a height of 300 with cells of 100 puts the rows at y 200, 100 and
            // 0.
            float y =
                fromBottom ? size.y - cell - cell * static_cast<float>(row) : cell * static_cast<float>(row);
            SetChildAlongAxis(*children[k], 1, y, cell);
        }
    }
}

}  // namespace game
