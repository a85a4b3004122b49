/*
 * Shows the calendar, either to claim the current day or just to look at it, and carries a claim
 * from the tap to the payout. SetView fills the cards and the character and asks for a place in
 * the queue; OnOpenResponseReceived then shows the view and, in claim mode, starts the card
 * animations. OnClaim dresses the character, and its callback OnDressed records the claim, pays
 * and hides. currentDay, canShowFx and claiming_ link these steps, and claiming_ stays set from
 * the tap until the hide completes.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardView.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/MainGame/Analytics/FeaturesAnalytics.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void DailyRewardView::SetView(const std::vector<DailyRewardData>& days, int day, bool claim) {
    if (days.empty()) {
        engine::Log::Warning("DailyRewardView: a calendar without days is not shown");
        return;
    }
    // Clamped so the index below is valid: day 9 of a seven-day calendar becomes 6.
    currentDay = std::clamp(day, 0, static_cast<int>(days.size()) - 1);
    currentDayRewardData = days[static_cast<std::size_t>(currentDay)];
    if (engine::Button* button = _claimButton.Get()) button->gameObject().SetActive(claim);
    if (engine::Button* button = _closeButton.Get()) button->gameObject().SetActive(!claim);
    // Remembered because the view opens later, from the queue; it decides there whether the card
    // sequence runs, and in OnClaim whether a tap counts.
    canShowFx = claim;

    for (std::size_t k = 0; k < _dailyRewardCardViews.size(); ++k) {
        DailyRewardCardView* card = _dailyRewardCardViews[k].Get();
        if (card == nullptr) continue;
        // A shorter calendar leaves its last cards out.
        card->gameObject().SetActive(k < days.size());
        if (k >= days.size()) continue;
        // With currentDay 2, cards 0 and 1 are claimed and card 2 is the one on offer; in claim
        // mode it is passed the day number 3.
        const bool claimed = static_cast<int>(k) < currentDay;
        if (claim) {
            card->SetView(days[k], claimed, static_cast<int>(k) + 1, _grayScaleUIMaterial);
        } else {
            card->SetViewImmediate(days[k], claimed, _grayScaleUIMaterial);
        }
    }

    // Switched off first, since another calendar may bring another character and both would
    // otherwise stand in the view.
    if (DailyRewardCharacter* previous = currentCharacter.Get()) previous->gameObject().SetActive(false);
    DailyRewardManager* manager = DailyRewardManager::Instance();
    const int set = manager != nullptr ? manager->CurrentSet() : 0;
    DailyRewardCharacter* character = nullptr;
    // A calendar beyond the last character uses that last one: set 3 with two characters takes
    // index 1.
    if (!dailyRewardCharacters.empty())
        character = dailyRewardCharacters[static_cast<std::size_t>(std::clamp(
                                              set, 0, static_cast<int>(dailyRewardCharacters.size()) - 1))]
                        .Get();
    currentCharacter = character;
    if (character != nullptr) {
        character->gameObject().SetActive(true);
        character->PlayAnimation(DailyRewardCharacter::IDLE_ANIMATION);
        for (std::size_t k = 0; k < _dailyRewardCardViews.size(); ++k)
            if (DailyRewardCardView* card = _dailyRewardCardViews[k].Get())
                card->SetCharIcon(character->GetSprite(static_cast<int>(k)));
        // The last claimed day, so the character wears what was earned before today; on the first
        // day this is -1.
        character->SetCharacterStateImmediate(currentDay - 1);
    }
    ShowViewInQueue();
}

// Opens the calendar for viewing, with the close button in place of the claim button, on the day
// currentDay already holds.
void DailyRewardView::SetViewImmediate() {
    DailyRewardManager* manager = DailyRewardManager::Instance();
    if (manager == nullptr) return;
    SetView(manager->GetDailyRewardDatas(), currentDay, false);
}

// Null when the day has no card or the card is gone, so callers test the result.
DailyRewardCardView* DailyRewardView::CurrentCard() const {
    if (currentDay < 0 || currentDay >= static_cast<int>(_dailyRewardCardViews.size())) return nullptr;
    return _dailyRewardCardViews[static_cast<std::size_t>(currentDay)].Get();
}

void DailyRewardView::OnOpenResponseReceived() {
    TopBar* bar = GameplayUIManager::TryGetView<TopBar>();
    // Records whether the bar was up, so that HideView brings back only a bar that was hidden
    // here.
    isTopBarInitiallyActive = bar != nullptr && bar->IsActive();
    if (isTopBarInitiallyActive) bar->HideView();
    claiming_ = false;
    // The last claim leaves this picture active at zero alpha, so it is switched off before the
    // view appears.
    if (engine::Image* floating = _RewardCollectAnimationImage.Get()) floating->gameObject().SetActive(false);
    ShowView();
    if (canShowFx) StartCoroutine(CardSequence());
}

engine::Routine DailyRewardView::CardSequence() {
    co_await engine::WaitSeconds(kClaimableDelaySeconds);
    if (DailyRewardCardView* card = CurrentCard()) {
        card->SetCardParticleGO(true);
        card->PlayCardClaimableAnimation();
    }
    co_await engine::WaitSeconds(kOpenDelaySeconds);
    // Looked up again after the wait, because the card may be gone or currentDay may have moved
    // on.
    if (DailyRewardCardView* card = CurrentCard()) {
        card->PlayClaimAnimation();
        card->SetCardParticleGO(false);
    }
}

void DailyRewardView::OnClaim() {
    // Rejects a tap in viewing mode, a second tap during a claim and a tap on a view that is not
    // active.
    if (!canShowFx || claiming_ || !IsActive()) return;
    claiming_ = true;
    DailyRewardCardView* card = CurrentCard();
    if (card != nullptr) StartCoroutine(FloatReward(card->transform().position()));
    if (engine::Button* button = _claimButton.Get()) button->interactable = false;
    if (card != nullptr) card->SetRewardItem();
    DailyRewardCharacter* character = currentCharacter.Get();
    // The character may call back after the view has been destroyed, so the callback holds it
    // weakly.
    engine::Weak<DailyRewardView> weak(this);
    auto dressed = [weak] {
        if (DailyRewardView* view = weak.Get()) view->OnDressed();
    };
    if (character != nullptr) {
        character->SetCharacterItem(currentDay, dressed);
    } else {
        // Without a character there is nothing to wait for, and the claim is paid within this
        // call.
        dressed();
    }
}

// Takes the start by value, since a coroutine that suspends must not depend on the caller's
// variables or on the card.
engine::Routine DailyRewardView::FloatReward(engine::Vector3 start) {
    engine::Image* image = _RewardCollectAnimationImage.Get();
    if (image == nullptr || currentDayRewardData.rewards.empty()) co_return;
    image->SetSprite(SpriteHandler::PictureOf(currentDayRewardData.rewards.front().Id()));
    image->gameObject().SetActive(true);
    image->transform().SetPosition(start);
    const engine::Vector3 end = start + engine::Vector3{0.0f, kFloatRise, 0.0f};
    // The first pass draws t = 0, and time is added only after a frame has passed. Halfway, at t =
    // 0.5, the picture has risen half of kFloatRise, at scale 0.75 and alpha 0.5.
    for (float elapsed = 0.0f;; elapsed += engine::Time::DeltaTime()) {
        const float t = std::clamp(elapsed / kFloatSeconds, 0.0f, 1.0f);
        if (engine::Image* floating = _RewardCollectAnimationImage.Get()) {
            floating->transform().SetPosition(start + (end - start) * t);
            const float scale = 1.0f - 0.5f * t;
            floating->transform().SetLocalScale({scale, scale, 1.0f});
            floating->SetAlpha(1.0f - t);
        }
        // Tested after drawing, so the last pass at exactly t = 1 leaves the picture fully
        // transparent.
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
}

void DailyRewardView::OnDressed() {
    DailyRewardManager* manager = DailyRewardManager::Instance();
    // The rewards and the start position are taken before the claim, because currentDay changes
    // below and CurrentCard would then return another day's card.
    const std::vector<RewardData> rewards = currentDayRewardData.rewards;
    const DailyRewardCardView* card = CurrentCard();
    const engine::Vector3 start = card != nullptr ? card->transform().position() : transform().position();
    // Recorded and paid in one frame, so one store commit holds both: never twice, never lost.
    const bool paid = manager != nullptr && manager->IsRewardAvailable();
    if (paid) {
        manager->ClaimReward();
        if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(rewards, false);
        FeaturesAnalytics::Daily_Bonus_Claimed(rewards.empty() ? std::string() : rewards.front().Id());
        // The next opening from the home shows the day after, or the next calendar's first.
        currentDay = manager->GetDay();
    }
    // Hidden whether or not anything was paid, since completing the hide is what releases
    // claiming_ and the claim button.
    HideView();
    if (!paid) return;
    if (FxItemFactory* flights = FxItemFactory::Instance())
        for (const RewardData& reward : rewards)
            flights->PlayRewardCollectionEffect(reward, start, {});
}

void DailyRewardView::HideView(std::function<void()> onHidden) {
    if (DailyRewardCharacter* character = currentCharacter.Get())
        character->PlayAnimation(DailyRewardCharacter::OUT_ANIMATION);
    engine::Weak<DailyRewardView> weak(this);
    // Registered before the base hide begins, so the reset is in place whenever that hide
    // completes. Until then the button stays disabled and further taps are ignored.
    RegisterOnHideComplete([weak] {
        DailyRewardView* view = weak.Get();
        if (view == nullptr) return;
        view->claiming_ = false;
        if (engine::Button* button = view->_claimButton.Get()) button->interactable = true;
    });
    BaseView::HideView(std::move(onHidden));
    if (isTopBarInitiallyActive) {
        // Cleared before the bar is shown, so a second HideView does not show it again.
        isTopBarInitiallyActive = false;
        if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->ShowView();
    }
}

void DailyRewardView::OnBackClick() {
    // A claim under way finishes first: its rewards are on their way to the wallet.
    if (claiming_) return;
    HideView();
}

}  // namespace game
