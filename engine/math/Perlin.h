#pragma once

namespace engine {

/// Smooth 2D gradient noise in [0, 1], the same for the same (x, y) in every
/// run. Whole-number points give 0.5; features are about one unit across, so
/// scale the input to choose the size. Used for wobble and shake effects.
float PerlinNoise(float x, float y);

}  // namespace engine
