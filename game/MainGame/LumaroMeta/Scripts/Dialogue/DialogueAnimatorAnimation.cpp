/*
 * Plays a two-sided conversation in one animated scene, a line per tap. Init stores the data,
 * fades the canvas in and shows the current line; OnClickNext moves the index and calls
 * UpdateDialogue until the last line, then reports completion. UpdateDialogue always refreshes the
 * boxes and text, but restarts the overlay fades and the mask resize only when the speaking side
 * changes. Each animation has its own handle, so a new run stops the old one before both can write
 * to the same object.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAnimatorAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueNarrativeCharacter.h"

namespace game {

void DialogueAnimatorAnimation::Init(std::shared_ptr<const AnimatorDialogueDataSo> dialogueData,
                                     std::function<void()> onDialogueComplete) {
    _dialogueData = std::move(dialogueData);
    _onDialogueComplete = std::move(onDialogueComplete);
    // Named speakers are drawn from their figures, as they look now.
    for (DialogueNarrativeCharacter* speaker : GetComponentsInChildren<DialogueNarrativeCharacter>(true))
        speaker->ShowFigure();
    PlayCanvasFadeAnimation(0.0f, 1.0f, {});
    UpdateDialogue();
}

void DialogueAnimatorAnimation::UpdateDialogue() {
    if (_dialogueData == nullptr || currentDialogueIndex < 0 ||
        currentDialogueIndex >= static_cast<int>(_dialogueData->conversationSequence.size()))
        return;
    const ConversationData& line = _dialogueData->conversationSequence[currentDialogueIndex];
    // Any position but Left, None included, is shown on the right.
    const bool left = line.characterPosition == CharacterPosition::Left;
    if (engine::GameObject* box = _leftDialogueBox.Get()) box->SetActive(left);
    if (engine::GameObject* box = _rightDialogueBox.Get()) box->SetActive(!left);
    if (engine::Text* text = (left ? _leftDialogue : _rightDialogue).Get()) text->SetText(line.dialogue);
    // A second line from the same side changes only the text; the fades would otherwise replay
    // from their start.
    if (line.characterPosition == currentCharPosition) return;
    currentCharPosition = line.characterPosition;
    leftFade_.Stop();
    rightFade_.Stop();
    maskSize_.Stop();
    const float listener = kOverlayAlpha;
    // When the left side speaks, its overlay goes from kOverlayAlpha to 0 and the right one from 0
    // to kOverlayAlpha. Both start from these fixed values, so a fade cut short jumps to the new
    // start instead of continuing.
    leftFade_ =
        StartCoroutine(FadeOverlay(_leftCharacterFade, left ? listener : 0.0f, left ? 0.0f : listener));
    rightFade_ =
        StartCoroutine(FadeOverlay(_rightCharacterFade, left ? 0.0f : listener, left ? listener : 0.0f));
    // The mask runs from start to end size for the left speaker and back again for the right.
    maskSize_ = StartCoroutine(left ? SizeMask(_maskStartHeight, _maskEndHeight)
                                    : SizeMask(_maskEndHeight, _maskStartHeight));
    // A speaker drawn from her figure talks while her side speaks; the other listens.
    for (const auto& [fade, speaks] :
         {std::pair{_leftCharacterFade, left}, std::pair{_rightCharacterFade, !left}})
        if (engine::Image* image = fade.Get())
            if (engine::Transform* speaker = image->transform().parent())
                if (auto* portrait = speaker->gameObject().GetComponent<DialogueNarrativeCharacter>())
                    portrait->SetTalking(speaks);
}

void DialogueAnimatorAnimation::OnClickNext() {
    if (_dialogueData == nullptr) return;
    // The size is made signed before 1 is taken off, so an empty conversation gives -1 and
    // completes on the first tap instead of wrapping round. With three lines, index 1 advances and
    // index 2 completes.
    if (currentDialogueIndex >= static_cast<int>(_dialogueData->conversationSequence.size()) - 1) {
        // Once: the panel destroys this clone, but a second tap may come in the same frame.
        if (std::function<void()> complete = std::exchange(_onDialogueComplete, nullptr)) complete();
        return;
    }
    ++currentDialogueIndex;
    UpdateDialogue();
}

void DialogueAnimatorAnimation::PlayCanvasFadeAnimation(float startAlpha, float endAlpha,
                                                        std::function<void()> action) {
    // A fade stopped here never reaches its end, so its action does not run.
    canvasFade_.Stop();
    canvasFade_ = StartCoroutine(FadeCanvas(startAlpha, endAlpha, std::move(action)));
}

namespace {

// A fade's progress steps by the frame time times the rate; its last step lands on the end value.
float Step(float progress, float rate) {
    // The result may pass 1, as 0.9 plus a 0.1 second frame at rate 2 gives 1.1; callers clamp it
    // before blending.
    return progress + engine::Time::DeltaTime() * rate;
}

}  // namespace

engine::Routine DialogueAnimatorAnimation::FadeCanvas(float from, float to, std::function<void()> action) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = from;
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::NextFrame();
        t = Step(t, kFadeRate);
        // Looked up again after each wait, because the group may be destroyed between frames.
        if (engine::CanvasGroup* group = _canvasGroup.Get())
            group->alpha = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
    }
    if (action) action();
}

engine::Routine DialogueAnimatorAnimation::FadeOverlay(engine::Weak<engine::Image> overlay, float from,
                                                       float to) {
    // The rate is the share of the fade done per second: an _animationTime of 0.5 gives 2, so a
    // 0.1 second frame moves it by 0.2. A time of zero or less avoids the division and uses a rate
    // so high that one ordinary frame finishes the fade.
    const float rate = _animationTime > 0.0f ? 1.0f / _animationTime : 1e6f;
    if (engine::Image* image = overlay.Get()) image->SetAlpha(from);
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::NextFrame();
        t = Step(t, rate);
        if (engine::Image* image = overlay.Get())
            image->SetAlpha(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    }
}

engine::Routine DialogueAnimatorAnimation::SizeMask(engine::Vector2 from, engine::Vector2 to) {
    const float rate = _animationTime > 0.0f ? 1.0f / _animationTime : 1e6f;
    engine::RectTransform* start =
        _mask.Get() == nullptr ? nullptr : _mask.Get()->gameObject().GetComponent<engine::RectTransform>();
    // The start size is set before the first wait, so the old size does not linger for a frame.
    // This pointer is not used after that; the loop finds the rectangle anew each frame.
    if (start != nullptr) start->SetSizeDelta(from);
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::NextFrame();
        t = Step(t, rate);
        const float k = std::clamp(t, 0.0f, 1.0f);
        if (engine::Image* mask = _mask.Get())
            if (engine::RectTransform* rect = mask->gameObject().GetComponent<engine::RectTransform>())
                rect->SetSizeDelta(from + (to - from) * k);
    }
}

}  // namespace game
