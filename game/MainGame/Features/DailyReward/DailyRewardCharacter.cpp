/*
 * Dresses the calendar character, either at once for days already claimed or as a timed sequence
 * for the day being claimed. SetCharacterItem starts Dress, which plays the sparkle, fades the old
 * pictures out and then the new ones in, each through its own Fade coroutine. The caller's
 * callback travels down to the last of those fades.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardCharacter.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void DailyRewardCharacter::SetCharacterStateImmediate(int day) {
    // The day is included: 2 dresses groups 0, 1 and 2, and -1 dresses none. Going upward matters,
    // because a later group may take off a picture that an earlier one put on.
    for (int k = 0; k <= day && k < static_cast<int>(itemGroups.size()); ++k) {
        for (const engine::Weak<engine::Image>& entry : itemGroups[static_cast<std::size_t>(k)].oldItems)
            if (engine::Image* image = entry.Get()) image->gameObject().SetActive(false);
        for (const engine::Weak<engine::Image>& entry : itemGroups[static_cast<std::size_t>(k)].newItems)
            if (engine::Image* image = entry.Get()) {
                image->gameObject().SetActive(true);
                image->SetAlpha(1.0f);
            }
    }
}

engine::SpritePtr DailyRewardCharacter::GetSprite(int day) const {
    if (day < 0 || day >= static_cast<int>(itemGroups.size())) return nullptr;
    return itemGroups[static_cast<std::size_t>(day)].taskIcon;
}

void DailyRewardCharacter::SetCharacterItem(int day, std::function<void()> callback) {
    StartCoroutine(Dress(day, std::move(callback)));
}

void DailyRewardCharacter::PlayAnimation(std::string_view state) {
    engine::Animator* animator = _Animator.Get();
    // A state the animator lacks is ignored, so the current animation goes on.
    if (animator != nullptr && animator->HasState(state)) animator->Play(state);
}

engine::Routine DailyRewardCharacter::Dress(int day, std::function<void()> callback) {
    if (day < 0 || day >= static_cast<int>(itemGroups.size())) {
        // A day without a group still answers, so a caller waiting for the callback is not left
        // hanging.
        if (callback) callback();
        co_return;
    }
    // Copied because the coroutine suspends below, and a reference into itemGroups would dangle if
    // the list changed meanwhile.
    const CharacterItemGroup group = itemGroups[static_cast<std::size_t>(day)];
    if (engine::ParticleSystem* particle = group.particle.Get()) {
        particle->gameObject().SetActive(true);
        particle->Play();
    }
    bool faded = false;
    for (const engine::Weak<engine::Image>& entry : group.oldItems) {
        engine::Image* image = entry.Get();
        if (image == nullptr || image->sprite() == nullptr) continue;
        faded = true;
        StartCoroutine(Fade(entry, 1.0f, 0.0f, kOldFadeSeconds, {}));
    }
    // Shorter than the 1 s fade, so old and new pictures overlap for half a second. With nothing
    // to fade out, the wait is skipped.
    if (faded) co_await engine::WaitSeconds(kOldWaitSeconds);
    std::vector<engine::Weak<engine::Image>> shown;
    for (const engine::Weak<engine::Image>& entry : group.newItems)
        if (entry.Get() != nullptr) shown.push_back(entry);
    if (shown.empty()) {
        if (callback) callback();
        co_return;
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::Image* image = shown[i].Get();
        image->gameObject().SetActive(true);
        image->SetAlpha(0.0f);
        // The new fades start together and last equally long, so giving the callback to the last
        // one runs it once, when they have all finished. With old pictures that is about 0.5 + 0.8
        // + 2 = 3.3 s after the start.
        const bool last = i + 1 == shown.size();
        StartCoroutine(
            Fade(shown[i], 0.0f, 1.0f, kNewFadeSeconds, last ? callback : std::function<void()>{}));
    }
}

engine::Routine DailyRewardCharacter::Fade(engine::Weak<engine::Image> image, float from, float to,
                                           float seconds, std::function<void()> callback) {
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += engine::Time::DeltaTime()) {
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        if (engine::Image* target = image.Get()) target->SetAlpha(from + (to - from) * t);
        co_await engine::NextFrame();
    }
    if (engine::Image* target = image.Get()) target->SetAlpha(to);
    co_await engine::WaitSeconds(kSettleSeconds);
    // Runs even if the image has gone meanwhile, so the caller's sequence goes on.
    if (callback) callback();
}

}  // namespace game
