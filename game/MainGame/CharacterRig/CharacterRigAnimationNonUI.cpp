/*
 * Drives a character whose skeleton is a SkeletonAnimation in the world, not on a canvas.
 * Initialize finds the separator that splits the skeleton into separately drawn parts, then
 * applies the transform, resets the rig and sets up masking. SetAnimation and SetSortingLayer can
 * be called afterwards, and missing pieces are skipped quietly.
 */
#include "game/MainGame/CharacterRig/CharacterRigAnimationNonUI.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/CharacterRig/RigExtensions.h"

namespace game {

void CharacterRigAnimationNonUI::SetAnimation(const std::string& animationName, bool loop, int trackIndex) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton == nullptr || skeleton->animationState() == nullptr) return;
    if (skeleton->skeletonData()->FindAnimation(animationName) == nullptr) return;
    skeleton->animationState()->SetAnimation(trackIndex, animationName, loop);
}

void CharacterRigAnimationNonUI::Initialize() {
    engine::SkeletonRenderSeparator* separator = GetComponent<engine::SkeletonRenderSeparator>();
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    // The separator may sit on this object or on the skeleton's own; this object's is preferred.
    if (separator == nullptr && skeleton != nullptr)
        separator = skeleton->GetComponent<engine::SkeletonRenderSeparator>();
    // Stored before the calls below because SetMaskingProperties reads it.
    _renderSeparator = separator;
    SetupCharacterTransform();
    ReloadCharacterRig();
    SetMaskingProperties();
}

void CharacterRigAnimationNonUI::SetupCharacterTransform() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton == nullptr) return;
    float scale = static_cast<float>(characterScale);
    skeleton->transform().SetLocalScale({scale, scale, scale});
    skeleton->transform().SetLocalPosition(characterPosition);
}

void CharacterRigAnimationNonUI::ReloadCharacterRig() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton == nullptr || skeleton->skeleton() == nullptr) return;
    RigExtensions::SetAttachmentsToSetupPose(*skeleton->skeleton());
    skeleton->animationState()->ClearTracks();
    engine::GameObject& object = skeleton->gameObject();
    // Switching off and on makes the object go through its disable and enable steps again after
    // the reset. It ends up active even if it was inactive before.
    object.SetActive(false);
    object.SetActive(true);
}

void CharacterRigAnimationNonUI::SetMaskingProperties() {
    engine::SkeletonRenderSeparator* separator = _renderSeparator.Get();
    if (separator == nullptr || maskInteractionId.empty()) return;
    for (engine::SkeletonPartsRenderer& part : separator->partsRenderers()) {
        engine::MaterialPropertyBlock block;
        // The part's present block is fetched first, so that writing it back adds the mask value
        // without losing its other properties.
        part.GetPropertyBlock(block);
        if (engine::Material* material = part.material()) material->SetInt(maskInteractionId, 1);
        block.SetInt(maskInteractionId, 1);
        part.SetPropertyBlock(block);
    }
}

void CharacterRigAnimationNonUI::SetSortingLayer(const std::string& sortingLayerName, int sortingOrder) {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        skeleton->sortingLayerName = sortingLayerName;
        skeleton->sortingOrder = sortingOrder;
    }
    // The parts have sorting values of their own, so they are given the same layer and order as
    // the skeleton. Without a separator only the skeleton is changed.
    engine::SkeletonRenderSeparator* separator = _renderSeparator.Get();
    if (separator == nullptr) return;
    for (engine::SkeletonPartsRenderer& part : separator->partsRenderers()) {
        part.sortingLayerName = sortingLayerName;
        part.sortingOrder = sortingOrder;
    }
}

}  // namespace game
