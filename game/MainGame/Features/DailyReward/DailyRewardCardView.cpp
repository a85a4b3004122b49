/*
 * Draws one calendar card and plays its claim. SetView and SetViewImmediate both go through
 * SetClaimed, which resets the whole card to a resting state, claimed or not. A claim then runs in
 * two steps called from outside: PlayClaimAnimation starts the burst and uncovers the card, and
 * SetRewardItem gives it the claimed look. Both steps start coroutines that outlive the call, and
 * the next filling cancels them.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardCardView.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "game/MainGame/FX/AnimationHandler.h"

namespace game {

void DailyRewardCardView::SetView(const DailyRewardData& day, bool claimed, int dayNumber,
                                  const engine::MaterialPtr& material) {
    SetClaimed(day, claimed, material);
    SetDayText(dayNumber);
}

void DailyRewardCardView::SetViewImmediate(const DailyRewardData& day, bool claimed,
                                           const engine::MaterialPtr& material) {
    SetClaimed(day, claimed, material);
}

void DailyRewardCardView::SetClaimed(const DailyRewardData& day, bool claimed,
                                     const engine::MaterialPtr& material) {
    // Has to come first: a cover removal or tick fade still running from an earlier claim would
    // otherwise change the card after it has been filled anew.
    StopAllCoroutines();
    // Stored before SetGrayScaleMaterial reads it below, and kept for SetRewardItem, which gets no
    // material of its own.
    _grayScaleMaterial = material;
    SetRewardData(day);
    if (engine::GameObject* cover = _cardHider.Get()) cover->SetActive(!claimed);
    if (engine::Image* tick = _rightTick.Get()) {
        tick->gameObject().SetActive(claimed);
        // A fade stopped halfway leaves the tick partly transparent, so its alpha is restored
        // here.
        tick->SetAlpha(1.0f);
    }
    SetGrayScaleMaterial(claimed);
    if (engine::GameObject* blur = _blurImage.Get()) blur->SetActive(claimed);
    if (engine::ParticleSystem* burst = particleGO.Get()) burst->gameObject().SetActive(false);
    SetCardParticleGO(false);
}

void DailyRewardCardView::SetRewardData(const DailyRewardData& day) {
    for (std::size_t k = 0; k < _rewardViews.size(); ++k) {
        DailyRewardItemView* item = _rewardViews[k].Get();
        if (item == nullptr) continue;
        // With two rewards and three item views, the third view hides. Rewards beyond the number
        // of views are not shown.
        if (k < day.rewards.size()) {
            item->SetReward(day.rewards[k], true);
        } else {
            item->HideView();
        }
    }
}

void DailyRewardCardView::SetGrayScaleMaterial(bool claimed) {
    for (const engine::Weak<DailyRewardItemView>& entry : _rewardViews)
        if (DailyRewardItemView* item = entry.Get())
            item->SetGrayScaleMaterial(claimed ? _grayScaleMaterial : nullptr);
}

void DailyRewardCardView::SetDayText(int day) {
    if (engine::Text* text = _dayText.Get()) text->SetText(std::to_string(day));
}

void DailyRewardCardView::SetTodayText() {
    if (engine::Text* text = _dayText.Get()) text->SetText("Today");
}

void DailyRewardCardView::SetCharIcon(const engine::SpritePtr& sprite) {
    if (engine::Image* icon = IconImage.Get()) icon->SetSprite(sprite);
}

void DailyRewardCardView::PlayCardClaimableAnimation() {
    if (engine::Animator* animator = rewardCardAnim.Get()) animator->Play(CLAIMABLE_CARD_ANIMATION);
}

void DailyRewardCardView::PlayClaimAnimation() {
    if (engine::ParticleSystem* burst = particleGO.Get()) {
        // SetClaimed switched the burst's object off, so it has to be active again before it
        // plays.
        burst->gameObject().SetActive(true);
        burst->Play();
    }
    engine::Animator* animator = rewardCardAnim.Get();
    if (animator != nullptr) animator->Play(CLAIM_ANIMATION_ID);
    // Without an animator the wait is zero, so the cover still goes even though no clip plays.
    const float seconds =
        animator != nullptr ? AnimationHandler::GetAnimatorClipLength(*animator, CLAIM_ANIMATION_ID) : 0.0f;
    StartCoroutine(HideCoverAfter(seconds));
}

engine::Routine DailyRewardCardView::HideCoverAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (engine::GameObject* cover = _cardHider.Get()) cover->SetActive(false);
}

void DailyRewardCardView::SetCardParticleGO(bool on) {
    if (engine::GameObject* glow = cardParticleGO.Get()) glow->SetActive(on);
}

void DailyRewardCardView::SetRewardItem() {
    StartCoroutine(FadeInTick());
    if (engine::ParticleSystem* burst = particleGO.Get()) {
        burst->Stop();
        burst->gameObject().SetActive(false);
    }
    SetGrayScaleMaterial(true);
}

engine::Routine DailyRewardCardView::FadeInTick() {
    engine::Image* tick = _rightTick.Get();
    if (tick == nullptr) co_return;
    tick->gameObject().SetActive(true);
    // The alpha follows elapsed time: 0.1 s into the 0.5 s fade it is 0.2. The image is fetched
    // anew on each pass because it may be destroyed while the coroutine is suspended.
    for (float elapsed = 0.0f; elapsed < kTickFadeSeconds; elapsed += engine::Time::DeltaTime()) {
        if (engine::Image* image = _rightTick.Get())
            image->SetAlpha(std::clamp(elapsed / kTickFadeSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    // The last pass of the loop ends below full alpha, so the end value is set here.
    if (engine::Image* image = _rightTick.Get()) image->SetAlpha(1.0f);
}

// A card without a cover object counts as uncovered.
bool DailyRewardCardView::IsCovered() const {
    const engine::GameObject* cover = _cardHider.Get();
    return cover != nullptr && cover->activeSelf();
}

}  // namespace game
