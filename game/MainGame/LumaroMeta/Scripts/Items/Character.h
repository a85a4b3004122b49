#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/MainGame/CharacterRig/CharacterRigAnimationNonUI.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterAnimator.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterItemBoneMapper.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterItemsMapper.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterRenderersHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/TaskAnimationData.h"

namespace game {

/// The character of a scenario, on the root of its template: it ties the
/// skeletal figure to the clip player, the show-and-fade switch and the
/// bone binding of its item effects, and is the parent of its item objects.
/// The character loader calls Initialize once per load.
class Character final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> instantiationParent;  // the root itself when not set
    engine::Weak<game::CharacterItemBoneMapper> characterItemBoneMapper;
    engine::Weak<game::CharacterItemsMapper> characterMaterialItemMapper;
    engine::Weak<game::CharacterRenderersHandler> characterRendererHandler;
    engine::Weak<game::CharacterAnimator> characterAnimator;
    engine::Weak<game::CharacterRigAnimationNonUI> characterRigAnimationNonUI;

    game::CharacterRenderersHandler* CharacterRenderersHandler() const {
        return characterRendererHandler.Get();
    }
    game::CharacterRigAnimationNonUI* CharacterRigAnimationNonUI() const {
        return characterRigAnimationNonUI.Get();
    }
    game::CharacterAnimator* CharacterAnimator() const { return characterAnimator.Get(); }

    engine::Transform* InstantiationParent() const;

    /// Hands the figure and the clips to the animator, then gathers the
    /// renderers and the bones and binds the item effects' bone targets.
    /// Throws std::invalid_argument for a repeated bone name or task clip and
    /// std::out_of_range for a bone target no bone has.
    void Initialize(int scenario, const std::vector<TaskAnimationData>& taskAnimations);

    /// Dresses copy, a copy of this character's skeleton made elsewhere (her
    /// picture in a chat box), in what she wears now: the shown objects below
    /// her skeleton, each in its place with its renderers only, none of the
    /// behaviours that dress and play her. Each sprite keeps its place in the
    /// drawing order against the skeleton, now the copy's layer and order.
    void CopyLook(engine::SkeletonAnimation& copy) const;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Character>(*this); }
};

}  // namespace game
