/*
 * Shows or hides one picture, either in one step or through a coroutine that moves its alpha frame
 * by frame. SetItem switches the object on, starts or stops the optional particles and hands the
 * completion to FadeItemRoutine, which fades, waits, sets the final visibility and then calls it.
 * The handle in fade_ links one request to the next, so a new fade replaces the one still running.
 */
#include "game/MainGame/EventsPassive/Halloween/EventCharacterItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace game {

void EventCharacterItem::SetItemImmediate(bool value) {
    engine::Image* picture = image.Get();
    if (picture == nullptr) return;
    // Alpha is reset even when hiding, so the picture is opaque the next time its object is
    // switched on.
    engine::Color colour = picture->color;
    colour.a = 1.0f;
    picture->color = colour;
    picture->gameObject().SetActive(value);
}

void EventCharacterItem::SetItem(bool value, std::function<void()> onSetComplete) {
    engine::Image* picture = image.Get();
    if (picture == nullptr) {
        // A caller waiting for the completion gets it even without a picture, here within the call
        // itself.
        if (onSetComplete) onSetComplete();
        return;
    }
    // Needed for a fade-out too, as the picture has to be visible while its alpha falls.
    picture->gameObject().SetActive(true);
    if (engine::ParticleSystem* sparkle = particle.Get()) {
        if (value) {
            sparkle->gameObject().SetActive(true);
            sparkle->Play();
        } else {
            sparkle->Stop();
        }
    }
    // A fade stopped here never reaches its last line, so its completion is dropped.
    StopCoroutine(fade_);
    fade_ = StartCoroutine(FadeItemRoutine(value, std::move(onSetComplete)));
}

engine::Routine EventCharacterItem::FadeItemRoutine(bool value, std::function<void()> onSetComplete) {
    engine::Image* picture = image.Get();
    if (picture == nullptr) co_return;
    engine::Color start = picture->color;
    engine::Color end = picture->color;
    start.a = value ? 0.0f : 1.0f;
    end.a = value ? 1.0f : 0.0f;
    const float duration = value ? kFadeInSeconds : kFadeOutSeconds;
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += engine::Time::DeltaTime();
        // The last frame can overshoot: 1.1 s into the 1 s fade-in gives t = 1, not 1.1.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Looked up again after each wait, as the picture can be destroyed between frames.
        if (engine::Image* shown = image.Get()) {
            engine::Color colour = start;
            colour.a = start.a + t * (end.a - start.a);
            shown->color = colour;
        }
        co_await engine::NextFrame();
    }
    if (engine::Image* shown = image.Get()) shown->color = end;
    co_await engine::WaitSeconds(kSettleSeconds);
    if (engine::Image* shown = image.Get()) {
        // Left at full colour: the next immediate show needs no fade.
        engine::Color colour = end;
        colour.a = 1.0f;
        shown->color = colour;
        shown->gameObject().SetActive(value);
    }
    if (onSetComplete) onSetComplete();
}

}  // namespace game
