#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterAnimator.h"

namespace game {

/// The character of a scenario, on the root of its template: the parent of
/// its item objects. The story-character feature completes it with its
/// skeleton, clips and bone targets.
class Character final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> instantiationParent;  // the root itself when not set
    engine::Weak<game::CharacterAnimator> characterAnimator;

    game::CharacterAnimator* CharacterAnimator() const { return characterAnimator.Get(); }

    engine::Transform* InstantiationParent() const;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Character>(*this); }
};

}  // namespace game
