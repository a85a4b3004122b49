/*
 * Turns a screen size into a canvas scale, either fixed or blended from the width and height
 * ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f ||
        screenHeight <= 0.0f) {
        return 1.0f;
    }
    // For 1080x960 against 540x960 the logs are 1 and 0; a match of 0.5 gives 2^0.5, about 1.41.
    float logWidth = std::log2(screenWidth / referenceResolution.x);
    float logHeight = std::log2(screenHeight / referenceResolution.y);
    float match = Clamp01(matchWidthOrHeight);
    return std::exp2(Lerp(logWidth, logHeight, match));
}

}  // namespace engine
