/*
 * The constructor works out one scale and two bar offsets; both conversions undo them by
 * subtracting the bar and dividing by the scale. ToLogical then clamps and flips y, while Inside
 * tests the unclamped point.
 */
#include "app/Letterbox.h"

#include <algorithm>

namespace app {

Letterbox::Letterbox(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight)
    : logicalWidth_(std::max(1, logicalWidth)), logicalHeight_(std::max(1, logicalHeight)) {
    // Sizes are held at 1 or more, so the scale the conversions divide by stays above zero.
    float sx = static_cast<float>(std::max(1, windowWidth)) / static_cast<float>(logicalWidth_);
    float sy = static_cast<float>(std::max(1, windowHeight)) / static_cast<float>(logicalHeight_);
    // The smaller ratio fits both ways: 540x960 in a 1080x1080 window gives min(2, 1.125) = 1.125,
    // a picture 607.5 wide and side bars of 236.25.
    scale_ = std::min(sx, sy);
    offsetX_ = (static_cast<float>(windowWidth) - scale_ * static_cast<float>(logicalWidth_)) * 0.5f;
    offsetY_ = (static_cast<float>(windowHeight) - scale_ * static_cast<float>(logicalHeight_)) * 0.5f;
}

engine::Vector2 Letterbox::ToLogical(float windowX, float windowY) const {
    float x = (windowX - offsetX_) / scale_;
    float yDown = (windowY - offsetY_) / scale_;
    // A pointer on a bar is held at the screen's edge, so a drag that leaves
    // the picture keeps a sensible position.
    x = std::clamp(x, 0.0f, static_cast<float>(logicalWidth_));
    yDown = std::clamp(yDown, 0.0f, static_cast<float>(logicalHeight_));
    return engine::Vector2(x, static_cast<float>(logicalHeight_) - yDown);
}

bool Letterbox::Inside(float windowX, float windowY) const {
    float x = (windowX - offsetX_) / scale_;
    float y = (windowY - offsetY_) / scale_;
    return x >= 0 && y >= 0 && x < static_cast<float>(logicalWidth_) &&
           y < static_cast<float>(logicalHeight_);
}

}  // namespace app
