#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemFxEffectBase.h"

namespace game {

/// An item effect that runs over several frames on the shared runner, so it
/// keeps going when another effect of its list switches the item object off.
/// Each play's routine holds its effect and targets weakly and ends quietly
/// once they are gone (a scenario unload destroys items mid-play).
class CoroutineItemFxEffect : public ItemFxEffectBase {
public:
    void Init() override {}
    void PlayEffect() override;
    /// A new routine for one play.
    virtual engine::Routine EffectCoroutine() = 0;

protected:
    /// The timed effects' frame loop: after one frame, t grows each frame by
    /// the frame time over `seconds` and `apply` writes the value of t, until
    /// t has passed 1; one frame later the effect ends. Both calls are asked
    /// only while the effect lives; once it is gone the loop ends quietly.
    static engine::Routine FrameLoop(engine::Weak<CoroutineItemFxEffect> effect,
                                     std::function<float()> seconds, std::function<void(float t)> apply);
};

}  // namespace game
