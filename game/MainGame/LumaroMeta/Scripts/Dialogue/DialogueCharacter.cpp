#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/rig/SkeletonComponent.h"
#include "engine/ui/RectTransform.h"

namespace game {

void DialogueCharacter::GenerateCharacter(const CharacterSkeletonAnimation& skeleton,
                                          const std::string& expressionId, const engine::Canvas* canvas) {
    if (CharacterSkeletonAnimation* old = _characterAnimation.Get())
        engine::DestroyImmediate(old->gameObject());
    // Only the figure is copied, not what else lives on the speaker's object
    // (the story character's clip player, its items' handlers...).
    engine::GameObject& figure = engine::GameObject::Create("Figure", &gameObject());
    engine::RectTransform& rect = figure.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    engine::SkeletonComponent* source = skeleton.GetISkeletonAnimation();
    engine::SkeletonComponent* body = nullptr;
    if (source != nullptr)
        if (std::unique_ptr<engine::Component> copy = source->Clone())
            body = dynamic_cast<engine::SkeletonComponent*>(&figure.AddComponentObject(std::move(copy)));
    std::unique_ptr<engine::Component> copy = skeleton.Clone();
    CharacterSkeletonAnimation* character =
        copy == nullptr
            ? nullptr
            : dynamic_cast<CharacterSkeletonAnimation*>(&figure.AddComponentObject(std::move(copy)));
    _characterAnimation = character;
    if (character == nullptr) return;
    if (body != nullptr) character->BindSkeleton(*body);
    character->Initialize();
    // Initialising puts the skeleton in its setup pose: the copy wears the speaker's present look again.
    if (body != nullptr && body->skeleton() != nullptr && source->skeleton() != nullptr)
        *body->skeleton() = *source->skeleton();
    if (canvas != nullptr) character->SetSortingLayer(canvas->sortingLayerName, canvas->sortingOrder + 1);
    const std::string clip = IDLE_PREFIX + expressionId;
    for (const CharacterAnimationData& entry : character->characterAnimationsData)
        if (entry.animationId == clip) {
            character->PlayAnimation(clip);
            return;
        }
    // A figure whose table leaves the idle clip out (the story character's) still stands in it.
    character->SetAnimation(clip, true, 0);
}

}  // namespace game
