#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"

namespace game {
namespace {

// The height, in the figure's own units, from the lowest to the highest of
// what it wears, its own body (figureHeight tall, standing on its position)
// included; low is how far the lowest reaches below its feet.
struct Reach {
    float low = 0.0f;
    float high = 0.0f;
};

Reach ReachOf(const engine::SkeletonAnimation& figure) {
    Reach reach{0.0f, figure.figureHeight};
    const engine::Transform& body = figure.transform();
    const engine::Vector3 bodyScale = body.lossyScale();
    for (const engine::SpriteRenderer* worn : figure.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (worn->sprite == nullptr || bodyScale.y == 0.0f) continue;
        const float y = body.InverseTransformPoint(worn->transform().position()).y;
        const float h = worn->LocalSize().y * std::fabs(worn->transform().lossyScale().y / bodyScale.y);
        const float pivot = worn->sprite->Pivot().y;
        reach.low = std::min(reach.low, y - pivot * h);
        reach.high = std::max(reach.high, y + (1.0f - pivot) * h);
    }
    return reach;
}

// Frames a world figure copy so that all it wears shows in the holder: the
// story character's shoes reach below her feet. The figure's frame is its
// own rectangle, figureHeight units tall, standing on its bottom edge.
void FitInHolder(const engine::SkeletonAnimation& figure, engine::RectTransform& frame, float holderHeight) {
    const Reach reach = ReachOf(figure);
    const float span = reach.high - reach.low;
    if (span <= figure.figureHeight || figure.figureHeight <= 0.0f || holderHeight <= 0.0f) return;
    const float pixels = holderHeight / span;  // per unit of the figure
    frame.SetAnchorMin({0.0f, 0.0f});
    frame.SetAnchorMax({1.0f, 0.0f});
    frame.SetPivot({0.5f, 0.0f});
    frame.SetSizeDelta({0.0f, figure.figureHeight * pixels});
    frame.SetAnchoredPosition({0.0f, -reach.low * pixels});
}

constexpr const char* kTalkClip = "Talk";  // the figures' mouth-and-nod clip, played over their idle

}  // namespace

void DialogueCharacter::GenerateCharacter(const CharacterSkeletonAnimation& skeleton,
                                          const std::string& expressionId, const engine::Canvas* canvas) {
    if (CharacterSkeletonAnimation* old = _characterAnimation.Get())
        engine::DestroyImmediate(old->gameObject());
    // Only the figure is copied, not what else lives on the speaker's object
    // (the story character's clip player, its items' handlers...); the story
    // character adds what she wears.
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
    // The story character's look is in the items she wears, objects below her skeleton.
    if (const Character* story = skeleton.GetComponent<Character>())
        if (auto* world = dynamic_cast<engine::SkeletonAnimation*>(body)) {
            story->CopyLook(*world);
            if (const engine::RectTransform* holder = GetComponent<engine::RectTransform>())
                FitInHolder(*world, rect, holder->size().y);
        }
    if (body != nullptr) {
        // A portrait of the speaker: her head in the frame, her mouth moving with the line.
        body->frameHead = true;
        body->frameRoundness = portraitRoundness;
        body->frameFill = portraitFill;
        SetTalking(true);
    }
    const std::string clip = IDLE_PREFIX + expressionId;
    for (const CharacterAnimationData& entry : character->characterAnimationsData)
        if (entry.animationId == clip) {
            character->PlayAnimation(clip);
            return;
        }
    // A figure whose table leaves the idle clip out (the story character's) still stands in it.
    character->SetAnimation(clip, true, 0);
}

void DialogueCharacter::SetTalking(bool talking) {
    CharacterSkeletonAnimation* character = _characterAnimation.Get();
    engine::SkeletonComponent* body = character == nullptr ? nullptr : character->GetISkeletonAnimation();
    if (body == nullptr || body->animationState() == nullptr || body->skeletonData() == nullptr) return;
    if (!talking) {
        body->animationState()->ClearTrack(1);
    } else if (body->skeletonData()->FindAnimation(kTalkClip) != nullptr) {
        body->animationState()->SetAnimation(1, kTalkClip, true);
    }
}

}  // namespace game
