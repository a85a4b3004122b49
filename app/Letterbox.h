#pragma once
#include "engine/math/Vector.h"

namespace app {

/// Where the logical screen sits inside the window: scaled to fit while
/// keeping its aspect, centred, with bars on the two sides it does not fill.
/// Converts window pixels (origin top-left, y down) to logical screen pixels
/// as the game's input wants them (origin bottom-left, y up). Recomputed by
/// the window on every resize; a plain value.
class Letterbox final {
public:
    Letterbox(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight);

    float scale() const { return scale_; }      // window pixels per logical pixel
    float offsetX() const { return offsetX_; }  // left bar, window pixels
    float offsetY() const { return offsetY_; }  // top bar, window pixels
    engine::Vector2 ToLogical(float windowX, float windowY) const;
    bool Inside(float windowX, float windowY) const;  // not on a bar

private:
    int logicalWidth_;
    int logicalHeight_;
    float scale_ = 1.0f;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
};

}  // namespace app
