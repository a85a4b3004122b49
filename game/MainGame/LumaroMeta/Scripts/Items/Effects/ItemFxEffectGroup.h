#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemFxEffectBase.h"

namespace game {

/// Plays its member effects one after another and ends after the last one,
/// where an item's list plays its effects side by side. Content gives it at
/// least one member.
class ItemFxEffectGroup final : public ItemFxEffectBase {
public:
    std::vector<engine::Weak<ItemFxEffectBase>> itemEffects;
    int effectsCompleted = 0;  // members ended in the current play

    void Init() override;
    void PlayEffect() override;
    void ResetCounter() { effectsCompleted = 0; }

private:
    void PlayMember();
    void OnMemberEnd();
};

}  // namespace game
