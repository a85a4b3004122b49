/*
 * Drives a popup's opening and closing with coroutines that advance by unscaled frame time.
 * InitAnimationState puts the popup in its hidden look, then DoShowFx and DoHideFx start one
 * LerpObject per part, staggered by an interval. DoHideFx also starts the background fade along
 * with the last part, whereas DoShowFx leaves BackgroundInAnimation to be started elsewhere. Both
 * fades write through ApplyBackground. The coroutines hold their own pointer to the settings, so
 * these outlive the waits.
 */
#include "game/MainGame/UI/PopUpInOutAnimation.h"

#include <stdexcept>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Going from 0 to 1, a curve value of 1.1 gives 1.1, a part briefly larger than its final size.
float Blend(float from, float to, float t) {
    return from + (to - from) * t;  // unclamped: a curve may overshoot
}

}  // namespace

const PopUpAnimationDataSO& PopUpInOutAnimation::Data() const {
    if (_popUpAnimationDataSO == nullptr)
        throw engine::ContentError(gameObject().Path(), "_popUpAnimationDataSO", "is not set");
    return *_popUpAnimationDataSO;
}

void PopUpInOutAnimation::InitAnimationState() {
    const PopUpAnimationDataSO& data = Data();
    // The settings field is public and can be filled without Load, so the durations are checked
    // here before a routine divides by them.
    data.Validate(gameObject().Path());
    if (engine::Image* base = _blackBase.Get()) base->color = data.bgColor.Evaluate(0.0f);
    if (engine::CanvasGroup* group = _popUpCanvasGroup.Get()) group->alpha = data.canvasAlpha.x;
    for (const engine::Weak<engine::RectTransform>& entry : _objects) {
        engine::RectTransform* part = entry.Get();
        if (part == nullptr) continue;
        // Starts from the current scale so that z keeps its value; only x and y are animated.
        engine::Vector3 scale = part->transform().localScale();
        // A curve need not start at 0: with scales 0 and 1 and a first value of 0.2, the part
        // waits at 0.2.
        scale.x = Blend(data.startScale.x, data.endScale.x, data.xInCurve.Evaluate(0.0f));
        scale.y = Blend(data.startScale.y, data.endScale.y, data.yInCurve.Evaluate(0.0f));
        part->transform().SetLocalScale(scale);
    }
}

engine::Routine PopUpInOutAnimation::DoShowFx(std::function<void()> onShown) {
    std::shared_ptr<const PopUpAnimationDataSO> data = _popUpAnimationDataSO;  // kept across the waits
    SetInteractable(false);
    for (const engine::Weak<engine::RectTransform>& entry : _objects) {
        if (engine::RectTransform* part = entry.Get()) {
            part->gameObject().SetActive(true);
            // Not awaited, so neighbouring parts can overlap: with speed.x 0.25 and interval.x
            // 0.1, parts start at 0, 0.1 and 0.2 seconds while the first is still growing.
            StartCoroutine(LerpObject(entry, data->startScale, data->endScale, &data->xInCurve,
                                      &data->yInCurve, data->speed.x));
        }
        // Outside the test above, so a part that no longer exists still takes up its interval.
        co_await engine::WaitRealSeconds(data->interval.x);
    }
    co_await engine::NextFrame();
    SetInteractable(true);
    if (onShown) onShown();
    BlockInput(false);
}

engine::Routine PopUpInOutAnimation::DoHideFx(std::function<void()> onHidden) {
    std::shared_ptr<const PopUpAnimationDataSO> data = _popUpAnimationDataSO;
    SetInteractable(false);
    // The test reads i before lowering it, so three parts are visited as 2, 1, 0 and the unsigned
    // index does not wrap inside the body.
    for (std::size_t i = _objects.size(); i-- > 0;) {
        if (_objects[i].Get() != nullptr)
            StartCoroutine(LerpObject(_objects[i], data->endScale, data->startScale, &data->xOutCurve,
                                      &data->yOutCurve, data->speed.y));
        if (i != 0) {
            co_await engine::WaitRealSeconds(data->interval.y);
        } else {
            StartCoroutine(BackgroundOutAnimation());
            // The first part in the list leaves last, and its own scaling time is added before
            // onHidden runs: 0.05 + 0.2 gives 0.25 seconds.
            co_await engine::WaitRealSeconds(data->interval.y + data->speed.y);
        }
    }
    if (onHidden) onHidden();
    BlockInput(false);
    co_await engine::NextFrame();
}

engine::Routine PopUpInOutAnimation::BackgroundInAnimation() {
    std::shared_ptr<const PopUpAnimationDataSO> data = _popUpAnimationDataSO;
    float q = 0.0f;
    while (q < 1.0f) {
        // A 0.05 second frame with bgSpeed.x 0.25 adds 0.2, so the fade takes about five frames.
        q += engine::Time::UnscaledDeltaTime() / data->bgSpeed.x;
        ApplyBackground(q, data->canvasAlpha.x, data->canvasAlpha.y, q);
        co_await engine::NextFrame();
    }
    // The last step usually lands past 1, so the exact end values are written once more.
    ApplyBackground(1.0f, data->canvasAlpha.x, data->canvasAlpha.y, 1.0f);
    co_await engine::NextFrame();
}

engine::Routine PopUpInOutAnimation::BackgroundOutAnimation() {
    std::shared_ptr<const PopUpAnimationDataSO> data = _popUpAnimationDataSO;
    float q = 0.0f;
    while (q < 1.0f) {
        q += engine::Time::UnscaledDeltaTime() / data->bgSpeed.y;
        // Colour runs back from 1 to 0 while the transparency ends are swapped and q still rises.
        // At q 0.25 with the default settings, the colour is taken at 0.75 and alpha is 0.5.
        ApplyBackground(1.0f - q, data->canvasAlpha.y, data->canvasAlpha.x, q);
        co_await engine::NextFrame();
    }
    ApplyBackground(0.0f, data->canvasAlpha.y, data->canvasAlpha.x, 1.0f);
    co_await engine::NextFrame();
}

engine::Routine PopUpInOutAnimation::LerpObject(engine::Weak<engine::RectTransform> part,
                                                engine::Vector3 from, engine::Vector3 to,
                                                const engine::AnimationCurve* xCurve,
                                                const engine::AnimationCurve* yCurve, float duration) {
    // The curves belong to the shared data asset, which the calling routine keeps alive.
    std::shared_ptr<const PopUpAnimationDataSO> keep = _popUpAnimationDataSO;
    float p = 0.0f;
    while (p < 1.0f) {
        p += engine::Time::UnscaledDeltaTime() / duration;
        // Looked up again each frame, since the part may be destroyed during the wait; the routine
        // then just ends.
        engine::RectTransform* rect = part.Get();
        if (rect == nullptr) co_return;
        engine::Vector3 scale = rect->transform().localScale();
        scale.x = Blend(from.x, to.x, xCurve->Evaluate(p));
        scale.y = Blend(from.y, to.y, yCurve->Evaluate(p));
        rect->transform().SetLocalScale(scale);
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

void PopUpInOutAnimation::ApplyBackground(float colourAt, float alphaFrom, float alphaTo, float q) {
    const PopUpAnimationDataSO& data = *_popUpAnimationDataSO;
    if (engine::Image* base = _blackBase.Get()) base->color = data.bgColor.Evaluate(colourAt);
    // The clamp lets the transparency finish ahead of the colour: at fade speed 2 it reaches
    // alphaTo at q 0.5 and stays there.
    if (engine::CanvasGroup* group = _popUpCanvasGroup.Get())
        group->alpha = Blend(alphaFrom, alphaTo, engine::Clamp(q * data.canvasAlphaFadeSpeed, 0.0f, 1.0f));
}

void PopUpInOutAnimation::SetInteractable(bool interactable) {
    if (engine::CanvasGroup* group = _popUpCanvasGroup.Get()) group->interactable = interactable;
}

// Leaves scales, background and transparency as they are, and runs onHidden before returning.
// DoShowFx switches the parts on again.
void PopUpInOutAnimation::OnHideViewWithoutFX(std::function<void()> onHidden) {
    for (const engine::Weak<engine::RectTransform>& entry : _objects) {
        if (engine::RectTransform* part = entry.Get()) part->gameObject().SetActive(false);
    }
    if (onHidden) onHidden();
}

}  // namespace game
