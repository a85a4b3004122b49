#pragma once
#include <algorithm>
#include <cstdint>

namespace engine {

/// One pixel as stored: 8 bits per channel, straight (not premultiplied) alpha.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba8&) const = default;
};

/// A colour as the painter takes it: four channels 0..1, straight alpha.
/// Stands in until the maths module's Color is reconciled with it.
struct RenderColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr RenderColor White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr RenderColor Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr RenderColor Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    RenderColor operator*(const RenderColor& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    RenderColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Rgba8 ToRgba8() const {
        auto channel = [](float v) {
            return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        return {channel(r), channel(g), channel(b), channel(a)};
    }
    static RenderColor FromRgba8(Rgba8 p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f}; }

    bool operator==(const RenderColor&) const = default;
};

}  // namespace engine
