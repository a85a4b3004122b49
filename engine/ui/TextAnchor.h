#pragma once

namespace engine {

/// Where content sits in its rect: text alignment and a layout group's child
/// alignment. Rows from the top; value / 3 is the row, value % 3 the column.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace engine
