#pragma once

namespace game {

/// How a spline joint ties its two handles: not at all, on one line, or on
/// one line at the same distance.
enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

}  // namespace game
