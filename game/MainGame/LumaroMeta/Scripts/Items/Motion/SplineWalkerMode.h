#pragma once

namespace game {

/// An authored walking mode of the spline walkers; their walks do not read it.
enum class SplineWalkerMode { Once = 0, Loop = 1, PingPong = 2 };

}  // namespace game
