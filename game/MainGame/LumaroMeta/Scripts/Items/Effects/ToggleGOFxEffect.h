#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemFxEffectBase.h"

namespace game {

/// Switches an object on or off at once: the plain way a look appears or goes.
/// An instant item effect.
class ToggleGOFxEffect final : public ItemFxEffectBase {
public:
    engine::Weak<engine::GameObject> targetObject;
    bool effectState = true;  // what a play sets: on or off

    void Init() override {}
    /// Throws std::logic_error when the target is gone.
    void PlayEffect() override;
};

}  // namespace game
