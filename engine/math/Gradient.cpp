/*
 * Samples colour and alpha from two independent key lists through one shared search-and-blend
 * routine. SetKeys sorts both lists, which the binary search relies on. Evaluate clamps t, samples
 * each list that has keys, and puts the alpha result over whatever alpha the colour keys carried.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// Index of the first key at or after t, or keys.size() when all are before it.
template <typename Key>
size_t FirstAtOrAfter(const std::vector<Key>& keys, float t) {
    auto at =
        std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float time) { return k.time < time; });
    return static_cast<size_t>(at - keys.begin());
}

// Blend between the keys around t (or the next key's value in fixed mode);
// read(key) gives the key's value.
template <typename Key, typename Value, typename Read, typename Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Read read, Mix mix) {
    size_t next = FirstAtOrAfter(keys, t);
    // The list must not be empty, or back() is undefined; Evaluate checks this before each call.
    if (next == keys.size()) return read(keys.back());
    // In fixed mode with keys at 0.5 and 1, t = 0.5 still reads the first key and 0.51 already
    // reads the second.
    if (next == 0 || mode == GradientMode::Fixed) return read(keys[next]);
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    float span = b.time - a.time;
    // With keys at 0.2 and 0.6, t = 0.3 gives s = 0.25, a quarter of the way to the later key.
    float s = span > 0.0f ? (t - a.time) / span : 1.0f;
    return mix(read(a), read(b), s);
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode gradientMode)
    : mode(gradientMode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // A stable sort keeps keys of equal time in the order given, so two at one time form a hard
    // step from the first to the second.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = Clamp01(t);
    Color color = Color::White();
    if (!colorKeys_.empty()) {
        color = Sample<GradientColorKey, Color>(
            colorKeys_, t, mode, [](const GradientColorKey& k) { return k.color; },
            [](Color a, Color b, float s) { return Color::LerpUnclamped(a, b, s); });
    }
    float alpha = 1.0f;
    if (!alphaKeys_.empty()) {
        alpha = Sample<GradientAlphaKey, float>(
            alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float a, float b, float s) { return LerpUnclamped(a, b, s); });
    }
    return color.WithAlpha(alpha);
}

}  // namespace engine
