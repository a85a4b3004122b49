#pragma once
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A colour stop of a Gradient; alpha is taken from the alpha keys.
struct GradientColorKey {
    Color color = Color::White();
    float time = 0.0f;  // 0..1
};

/// An alpha stop of a Gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // 0..1
};

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // each key's value holds from the previous key up to its own time
};

/// Colour over 0..1, from separate colour and alpha keys. Outside the keys the
/// end key holds; without colour keys the colour is white, without alpha keys
/// alpha is 1. Authored in content (particle tints, text effects); held by value.
class Gradient final {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    /// t is clamped to 0..1.
    Color Evaluate(float t) const;

    /// Keys are sorted by time here.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> colorKeys_;  // ascending time
    std::vector<GradientAlphaKey> alphaKeys_;  // ascending time
};

}  // namespace engine
