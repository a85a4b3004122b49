#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CoroutineItemFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/CustomAnimator.h"

namespace game {

/// Makes a copy of a template under a parent, plays a keyframe animation
/// and ends when it reports its end, taking the copy away. A new play
/// replaces a copy an earlier one left. The animator is the authored one,
/// or else the one on the copy; content never gives it a looping animator,
/// which would never end.
class CustomAnimatorFxEffect final : public CoroutineItemFxEffect {
public:
    engine::Weak<CustomAnimator> customAnimator;  // none: the copy's own
    std::shared_ptr<const engine::Template> objectToinstantiate;
    engine::Weak<engine::GameObject> parent;
    engine::Weak<engine::GameObject> obj;  // the live copy

    engine::Routine EffectCoroutine() override;
};

}  // namespace game
