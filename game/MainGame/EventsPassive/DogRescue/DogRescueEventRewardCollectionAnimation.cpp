/*
 * Plays a claim in two passes over the rewards: first the copies of gift rewards grow in place,
 * then the rewards leave one by one, gifts for the gift box and others through FxItemFactory.
 * PlayRewardCollectionAnimation stores the data and starts the scale routine, which starts the
 * claim routine, which starts one flight per gift. The routines share the member vectors, so after
 * a wait they look objects up again by index instead of keeping pointers. The end callback is
 * handed down this chain and runs after the closing wait.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventRewardCollectionAnimation.h"

#include <utility>

#include "engine/core/Time.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"

namespace game {
namespace {

CharacterGiftView* GiftBox() {
    GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance();
    return layout != nullptr ? layout->characterGiftView.Get() : nullptr;
}

}  // namespace

// Gives null for an index past the copies, so a gift without a copy neither grows nor flies.
engine::Image* DogRescueEventRewardCollectionAnimation::Copy(std::size_t index) const {
    return index < rewards.size() ? rewards[index].Get() : nullptr;
}

// Without a DataManager no reward counts as a gift, and the whole claim takes the common flight.
bool DogRescueEventRewardCollectionAnimation::IsGift(std::size_t index) const {
    DataManager* wallet = DataManager::Instance();
    return wallet != nullptr && index < rewardData.size() &&
           wallet->IsIdManagedByCharacter(rewardData[index].Id());
}

void DogRescueEventRewardCollectionAnimation::PlayRewardCollectionAnimation(
    const std::vector<engine::Weak<RewardItemView>>& rewardViews, const std::vector<RewardData>& rewardDatas,
    std::function<void()> endAnimationAction) {
    rewardData = rewardDatas;
    rewardViews_ = rewardViews;
    rewardSprites.clear();
    rewardTransforms.clear();
    for (const engine::Weak<RewardItemView>& entry : rewardViews) {
        RewardItemView* view = entry.Get();
        engine::Image* icon = view != nullptr ? view->RewardImage() : nullptr;
        // A missing view or icon still adds a null entry to both lists; skipping it would shift
        // later rewards onto the wrong sprite and position.
        rewardSprites.push_back(icon != nullptr ? icon->sprite() : nullptr);
        rewardTransforms.emplace_back(
            icon != nullptr ? icon->gameObject().GetComponent<engine::RectTransform>() : nullptr);
    }
    // Dresses the copies as their icons while these are still in place. They stay hidden until the
    // scale pass activates the ones that are gifts.
    for (std::size_t i = 0; i < rewardData.size() && i < rewardTransforms.size(); ++i) {
        engine::Image* copy = Copy(i);
        engine::RectTransform* from = rewardTransforms[i].Get();
        if (copy == nullptr || from == nullptr) continue;
        copy->SetSprite(rewardSprites[i]);
        copy->transform().SetPosition(from->transform().position());
    }
    StartCoroutine(PlayRewardScaleAnimation(std::move(endAnimationAction)));
}

// Gifts grow one after another, since the growth is awaited inside the loop. A gift followed by a
// common reward takes about 1 + 0.15 + 0.15 + 1 = 2.3 seconds before the claim pass begins.
engine::Routine DogRescueEventRewardCollectionAnimation::PlayRewardScaleAnimation(
    std::function<void()> endAnimationAction) {
    bool giftMet = false;
    for (std::size_t i = 0; i < rewardData.size(); ++i) {
        if (IsGift(i)) {
            if (RewardItemView* view = i < rewardViews_.size() ? rewardViews_[i].Get() : nullptr)
                view->gameObject().SetActive(false);
            if (engine::Image* copy = Copy(i)) {
                copy->gameObject().SetActive(true);
                for (float t = 0.0f; t < 1.0f;) {
                    t += engine::Time::DeltaTime();
                    // The curve is added to 1, so with the default curve the copy starts at the
                    // icon's size and ends at double.
                    const float scale = 1.0f + scaleAnimationCurve.Evaluate(t);
                    if (engine::Image* grown = Copy(i))
                        grown->transform().SetLocalScale({scale, scale, 1.0f});
                    co_await engine::NextFrame();
                }
            }
            giftMet = true;
        }
        co_await engine::WaitSeconds(0.15f);
    }
    if (giftMet)
        if (CharacterGiftView* box = GiftBox()) box->SetActive(true);
    co_await engine::WaitSeconds(1.0f);
    StartCoroutine(PlayRewardClaimAnimation(std::move(endAnimationAction)));
}

// Flights overlap: with the default values a reward leaves every 0.15 seconds while a gift flies
// for 0.6. For three rewards the callback runs after about 3 × 0.15 + 0.6 = 1.05 seconds, when the
// last gift has had time to land.
engine::Routine DogRescueEventRewardCollectionAnimation::PlayRewardClaimAnimation(
    std::function<void()> endAnimationAction) {
    for (std::size_t i = 0; i < rewardData.size(); ++i) {
        if (IsGift(i)) {
            if (CharacterGiftView* box = GiftBox()) box->SetActive(true);
            StartCoroutine(DoRewardCollectionAnimation(i));
        } else if (FxItemFactory* flights = FxItemFactory::Instance()) {
            engine::RectTransform* from = i < rewardTransforms.size() ? rewardTransforms[i].Get() : nullptr;
            if (from != nullptr)
                flights->PlayRewardCollectionEffect(rewardData[i], from->transform().position(), {});
        }
        co_await engine::WaitSeconds(rewardDelay);
    }
    co_await engine::WaitSeconds(animationTime);
    if (endAnimationAction) endAnimationAction();
    // The box becomes interactable after the callback has run, and also when the claim held no
    // gift.
    if (CharacterGiftView* box = GiftBox()) box->SetInteractable(true);
}

engine::Routine DogRescueEventRewardCollectionAnimation::DoRewardCollectionAnimation(std::size_t index) {
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() / animationTime;
        engine::Image* copy = Copy(index);
        engine::RectTransform* from =
            index < rewardTransforms.size() ? rewardTransforms[index].Get() : nullptr;
        CharacterGiftView* box = GiftBox();
        if (copy == nullptr || from == nullptr || box == nullptr) co_return;
        // Both ends are read anew each frame, so the flight follows a layout that moves. At a
        // curve value of 0.5, a path from x 100 to x 300 puts the copy at 200.
        const engine::Vector3 p = from->transform().position();
        const engine::Vector3 g = box->transform().position();
        copy->transform().SetPosition(p + (g - p) * positionAnimationCurve.Evaluate(t));
        co_await engine::NextFrame();
    }
    // The box learns of the gift on arrival, not at departure, and the copy is hidden for the next
    // claim.
    if (CharacterGiftView* box = GiftBox()) box->SetLatestGiftReward(rewardData[index].Id());
    if (engine::Image* copy = Copy(index)) copy->gameObject().SetActive(false);
}

}  // namespace game
