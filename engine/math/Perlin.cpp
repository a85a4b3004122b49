#include "engine/math/Perlin.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The lattice hash: a fixed shuffle of 0..255, doubled so that index + 1 never wraps.
// Shuffled by our own small generator so the table is the same on every platform.
std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 512> table{};
    std::array<std::uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i)
        base[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
        std::swap(base[static_cast<size_t>(i)], base[static_cast<size_t>(j)]);
    }
    for (size_t i = 0; i < 512; ++i)
        table[i] = base[i & 255];
    return table;
}

const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = MakePermutation();
    return table;
}

double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// Dot of the corner's gradient (one of eight unit directions) with the offset.
double Gradient(int hash, double dx, double dy) {
    constexpr double kDiagonal = 0.70710678118654752;
    switch (hash & 7) {
        case 0:
            return dx;
        case 1:
            return -dx;
        case 2:
            return dy;
        case 3:
            return -dy;
        case 4:
            return (dx + dy) * kDiagonal;
        case 5:
            return (dx - dy) * kDiagonal;
        case 6:
            return (-dx + dy) * kDiagonal;
        default:
            return (-dx - dy) * kDiagonal;
    }
}

// The cell's index into the table; fmod keeps huge coordinates out of integer overflow.
int WrapCell(double floored) {
    double cell = std::fmod(floored, 256.0);
    if (cell < 0.0) cell += 256.0;
    return static_cast<int>(cell) & 255;
}

double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const std::array<std::uint8_t, 512>& p = Permutation();
    double fx = std::floor(double(x));
    double fy = std::floor(double(y));
    int xi = WrapCell(fx);
    int yi = WrapCell(fy);
    double dx = double(x) - fx;
    double dy = double(y) - fy;
    int aa = p[static_cast<size_t>(p[static_cast<size_t>(xi)] + yi)];
    int ab = p[static_cast<size_t>(p[static_cast<size_t>(xi)] + yi + 1)];
    int ba = p[static_cast<size_t>(p[static_cast<size_t>(xi + 1)] + yi)];
    int bb = p[static_cast<size_t>(p[static_cast<size_t>(xi + 1)] + yi + 1)];
    double u = Fade(dx);
    double v = Fade(dy);
    double bottom = Mix(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0, dy), u);
    double top = Mix(Gradient(ab, dx, dy - 1.0), Gradient(bb, dx - 1.0, dy - 1.0), u);
    double noise = Mix(bottom, top, v);  // within about +-0.71 for unit gradients
    double scaled = 0.5 + noise * 0.70710678118654752;
    if (scaled < 0.0) return 0.0f;
    if (scaled > 1.0) return 1.0f;
    return static_cast<float>(scaled);
}

}  // namespace engine
