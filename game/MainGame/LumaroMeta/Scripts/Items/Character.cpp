#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Transform* Character::InstantiationParent() const {
    engine::GameObject* parent = instantiationParent.Get();
    return parent == nullptr ? &gameObject().transform() : &parent->transform();
}

void Character::Initialize(int scenario, const std::vector<TaskAnimationData>& taskAnimations) {
    game::CharacterRigAnimationNonUI* figure = characterRigAnimationNonUI.Get();
    engine::SkeletonComponent* skeleton = figure == nullptr ? nullptr : figure->GetISkeletonAnimation();
    engine::GameObject& skeletonObject = skeleton == nullptr ? gameObject() : skeleton->gameObject();
    if (game::CharacterAnimator* animator = characterAnimator.Get())
        animator->OnCharacterInit(scenario, skeleton, taskAnimations);
    if (game::CharacterRenderersHandler* renderers = characterRendererHandler.Get())
        renderers->OnCharacterInit(skeletonObject);
    game::CharacterItemBoneMapper* bones = characterItemBoneMapper.Get();
    if (bones != nullptr) bones->OnCharacterInit(skeletonObject);
    if (game::CharacterItemsMapper* items = characterMaterialItemMapper.Get();
        items != nullptr && bones != nullptr)
        items->OnCharacterInit(*bones);
}

}  // namespace game
