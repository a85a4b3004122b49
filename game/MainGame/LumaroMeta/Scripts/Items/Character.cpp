/*
 * Sets up a character's helper components around its skeleton and can copy its visible look onto
 * another skeleton. Initialize passes the skeleton to the animator and the skeleton's object to
 * the renderer and bone helpers, skipping those that are not set. CopyLook walks the objects below
 * the skeleton and rebuilds them under the copy.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"

#include "engine/core/GameObject.h"
#include "engine/material/Renderer.h"
#include "engine/world/SpriteRenderer.h"

namespace game {
namespace {

struct Sorting {
    std::string layer;
    int shift = 0;  // added to each copied sprite's order
};

// Copies the shown objects below from into into: places, layers and renderers.
void CopyShown(const engine::GameObject& from, engine::GameObject& into, const Sorting& sorting) {
    for (const engine::GameObject* child : from.Children()) {
        // A hidden object is left out with everything below it, even children that are active
        // themselves.
        if (!child->activeSelf()) continue;
        engine::GameObject& copy = engine::GameObject::Create(child->name(), &into);
        copy.layer = child->layer;
        copy.transform().SetLocalPosition(child->transform().localPosition());
        copy.transform().SetLocalRotation(child->transform().localRotation());
        copy.transform().SetLocalScale(child->transform().localScale());
        for (const engine::Renderer* renderer : child->GetComponents<engine::Renderer>()) {
            // Only renderers are cloned, so no behaviour runs on the copy. Those that are not
            // sprites keep their own sorting.
            engine::Component& made = copy.AddComponentObject(renderer->Clone());
            if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&made)) {
                sprite->sortingLayerName = sorting.layer;
                sprite->sortingOrder += sorting.shift;
            }
        }
        CopyShown(*child, copy, sorting);
    }
}

}  // namespace

engine::Transform* Character::InstantiationParent() const {
    engine::GameObject* parent = instantiationParent.Get();
    return parent == nullptr ? &gameObject().transform() : &parent->transform();
}

void Character::Initialize(int scenario, const std::vector<TaskAnimationData>& taskAnimations) {
    game::CharacterRigAnimationNonUI* figure = characterRigAnimationNonUI.Get();
    engine::SkeletonComponent* skeleton = figure == nullptr ? nullptr : figure->GetISkeletonAnimation();
    // Without a figure or skeleton, renderers and bones are gathered from this character's own
    // object.
    engine::GameObject& skeletonObject = skeleton == nullptr ? gameObject() : skeleton->gameObject();
    if (game::CharacterAnimator* animator = characterAnimator.Get())
        animator->OnCharacterInit(scenario, skeleton, taskAnimations);
    if (game::CharacterRenderersHandler* renderers = characterRendererHandler.Get())
        renderers->OnCharacterInit(skeletonObject);
    game::CharacterItemBoneMapper* bones = characterItemBoneMapper.Get();
    // Bones have to be gathered before the item mapper below looks its targets up among them;
    // without a bone mapper that step is skipped.
    if (bones != nullptr) bones->OnCharacterInit(skeletonObject);
    if (game::CharacterItemsMapper* items = characterMaterialItemMapper.Get();
        items != nullptr && bones != nullptr)
        items->OnCharacterInit(*bones);
}

void Character::CopyLook(engine::SkeletonAnimation& copy) const {
    const game::CharacterRigAnimationNonUI* figure = characterRigAnimationNonUI.Get();
    const engine::SkeletonAnimation* skeleton = figure == nullptr ? nullptr : figure->SkeletonAnimation();
    if (skeleton == nullptr) return;
    // The shift is the difference between the two skeletons' orders: with the copy at 50 and the
    // original at 10, a sprite at 12 lands on 52, still 2 above its skeleton. Each call adds new
    // objects and removes none, so a second call on the same copy doubles them.
    CopyShown(skeleton->gameObject(), copy.gameObject(),
              {copy.sortingLayerName, copy.sortingOrder - skeleton->sortingOrder});
}

}  // namespace game
