#pragma once
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/SplineWalkerBase.h"

namespace game {

/// Flies a copy of a template along a spline, turned along the path when
/// LookForward is set. With the debug tools on, the space key starts a walk.
class SplineWalker final : public SplineWalkerBase {
public:
    float progress = 0.0f;  // authored; the walk does not read it

protected:
    void Update() override;
};

}  // namespace game
