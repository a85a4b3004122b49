#pragma once
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CoroutineItemFxEffect.h"

namespace game {

/// Waits, then ends: spaces out the steps of an effect group.
class DelayCoroutineFXEffect final : public CoroutineItemFxEffect {
public:
    float delaytime = 0.0f;  // seconds of game time; 0 still ends on the next frame

    engine::Routine EffectCoroutine() override;
};

}  // namespace game
