/*
 * Shows one hunt card, takes its payment and moves it between the places of the stack. SetCardData
 * fills the slots and readies one purchase button; a press stores the card and its rewards in
 * pending_, and the button's callbacks then settle or drop that payment. After a success the
 * reward flights start, the out clip plays, the card switches itself off and the popup is told.
 * The place in hierarchyCount and the open payment in pending_ together decide whether the button
 * can be clicked. The routines look up their weak references again after waiting, since objects
 * may go in between.
 */
#include "game/MainGame/Features/TreasureHunt/TreasureHuntCardView.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/MainGame/Analytics/TreasureHuntAnalyticsHandler.h"
#include "game/MainGame/FX/AnimationHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntPopup.h"
#include "game/MainGame/Shop/IAPPurchaseDataSO.h"

namespace game {

// Slots and rewards are matched by index. With two rewards and three slots the third slot is
// hidden; rewards beyond the last slot are not drawn but are still part of what the card pays.
void TreasureHuntCardView::SetCardData(const TreasureHuntCardPlayerData& card,
                                       const TreasureHuntCardKey& key) {
    _cardData = card;
    key_ = key;
    const std::vector<RewardData> rewards = card.GetRewardDatas();
    for (std::size_t k = 0; k < _rewardViews.size(); ++k) {
        TreasureHuntRewardView* slot = _rewardViews[k].Get();
        if (slot == nullptr) continue;
        if (k < rewards.size()) {
            slot->SetRewardData(rewards[k]);
        } else {
            slot->gameObject().SetActive(false);
        }
    }
    SetPurchaseButton();
}

void TreasureHuntCardView::HideButtons() {
    if (FreePurchaseButton* button = _freePurchaseButton.Get()) button->HideButton();
    if (CurrencyPurchaseButton* button = _currencyBasedPurchaseButton.Get()) button->HideButton();
    if (AdPurchaseButton* button = _AdBasedPurchaseButton.Get()) button->HideButton();
    if (IAPBasedPurchaseButton* button = _iAPBasedPurchaseButton.Get()) button->HideButton();
}

// Card views are reused, so the buttons are all hidden and the current one is cleared before the
// new card's kind is chosen. Otherwise the last card's button could stay visible beside the new
// one.
void TreasureHuntCardView::SetPurchaseButton() {
    HideButtons();
    _currentPurchaseButton = nullptr;
    TreasureHuntHandler* hunt = TreasureHuntHandler::Instance();
    if (hunt == nullptr || !_cardData) return;
    // The callbacks may fire long after this call, so they hold the view weakly and do nothing
    // once it is gone.
    engine::Weak<TreasureHuntCardView> weak(this);
    auto success = [weak] {
        if (TreasureHuntCardView* self = weak.Get()) self->OnSuccessAction();
    };
    auto failed = [weak] {
        if (TreasureHuntCardView* self = weak.Get()) self->OnPaymentFailed();
    };
    const TreasureHuntPurchaseType type = _cardData->purchaseType;
    std::shared_ptr<const BasePurchaseDataSO> data = hunt->GetPurchaseDataSO(type);
    BasePurchaseButton* shown = nullptr;
    if (type == TreasureHuntPurchaseType::Ad) {
        if (AdPurchaseButton* ad = _AdBasedPurchaseButton.Get()) {
            ad->rewardAdPlaceType = RewardAdPlaceType::TREASURE_HUNT;
            // The index is copied into the callback, so an ad attempt reports the card this button
            // was set up for even if key_ has changed since.
            const int card = key_.cardIndex;
            ad->RegisterOnAdAttempt([card] { TreasureHuntAnalyticsHandler::TreasureHunt_AdAttempt(card); });
            ad->RegisterOnAdFailAction(failed);
            // Kept while the ad stands: the card's rewards, and the card taken off the hunt.
            ad->kept = {_cardData->GetRewardDatas(),
                        {TreasureHuntHandler::kAdCardFeature, key_.ToText(), {}}};
            ad->ShowButton(success);
            shown = ad;
        }
    } else if (type == TreasureHuntPurchaseType::Free) {
        if (FreePurchaseButton* free = _freePurchaseButton.Get()) {
            free->ShowButton(success);
            shown = free;
        }
    } else if (data != nullptr && data->PurchaseType() == PurchaseType::IAP) {
        if (IAPBasedPurchaseButton* iap = _iAPBasedPurchaseButton.Get()) {
            const auto& product = static_cast<const IAPPurchaseDataSO&>(*data);
            PurchaseOrder order{product.itemName, _cardData->GetRewardDatas(), TreasureHuntHandler::kFeature,
                                key_.ToText()};
            iap->SetData(order, success, [failed](const std::string&) { failed(); });
            shown = iap;
        }
    } else if (data != nullptr && data->PurchaseType() == PurchaseType::Currency) {
        if (CurrencyPurchaseButton* currency = _currencyBasedPurchaseButton.Get()) {
            currency->SetPurchaseData(data);
            currency->onPayFail = failed;
            currency->ShowButton(success);
            shown = currency;
        }
    }
    if (shown == nullptr) return;  // a type without a price shows no button
    _currentPurchaseButton = shown->gameObject().GetComponent<TreasureHuntPurchaseButton>();
    // The button is clickable only on the top card and only while no earlier payment is open. A
    // view given a new card during a payment therefore stays locked until that payment is
    // answered.
    SetPurchaseButtonCanClick(hierarchyCount == 0 && !pending_);
}

void TreasureHuntCardView::SetPurchaseButtonCanClick(bool canClick) {
    if (TreasureHuntPurchaseButton* wrapper = _currentPurchaseButton.Get()) wrapper->SetCanClick(canClick);
}

// A second tap during a payment stops at the pending_ check, so one press opens at most one
// payment.
void TreasureHuntCardView::OnPressed() {
    TreasureHuntPurchaseButton* wrapper = _currentPurchaseButton.Get();
    if (wrapper == nullptr || !wrapper->_canClick || pending_ || !_cardData || hierarchyCount != 0) return;
    IAPBasedPurchaseButton* iap = _iAPBasedPurchaseButton.Get();
    // The payment is recorded before the click is passed on, because an answer can arrive within
    // that call and OnSuccessAction ignores a success with nothing pending. The card counts as
    // real money when the wrapper's button is the IAP one.
    pending_ =
        Pending{key_, _cardData->GetRewardDatas(), iap != nullptr && wrapper->_purchaseButton.Get() == iap};
    wrapper->OnButtonClick();
}

// Dropping the pending payment lets the player try again, but the button unlocks only if the card
// is on top at this moment.
void TreasureHuntCardView::OnPaymentFailed() {
    pending_.reset();
    SetPurchaseButtonCanClick(hierarchyCount == 0);
}

void TreasureHuntCardView::OnSuccessAction() {
    TreasureHuntHandler* hunt = TreasureHuntHandler::Instance();
    if (!pending_ || hunt == nullptr) return;
    // The payment is moved out and cleared before anything is paid, so a repeated success finds
    // nothing pending and cannot pay the card twice.
    const Pending paid = std::move(*pending_);
    pending_.reset();
    const TreasureHuntCardKey key = paid.key;
    const std::vector<RewardData> rewards = paid.rewards;
    // A real-money card was credited and taken off by the purchase flow; the others are paid here.
    if (!paid.realMoney) hunt->PayCard(key, rewards);
    // If the view still shows the paid card, the flights and the exit play. If it was given
    // another card meanwhile, that card must not leave, so the popup is refilled from the
    // handler's current cards instead.
    if (key == key_ && _cardData) {
        StartCoroutine(RewardRoutine(rewards));
    } else if (TreasureHuntPopup* holder = popup.Get()) {
        holder->SetPopup(hunt->GetCurrentCardData());
    }
}

// The rewards are taken by value because the routine goes on after its caller has returned. They
// are already paid by now, so this part is only for show.
engine::Routine TreasureHuntCardView::RewardRoutine(std::vector<RewardData> rewards) {
    FxItemFactory* flights = FxItemFactory::Instance();
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        // A reward without a slot of its own flies from the card's position.
        engine::Vector3 start = transform().position();
        if (k < _rewardViews.size())
            if (TreasureHuntRewardView* slot = _rewardViews[k].Get()) start = slot->transform().position();
        if (flights != nullptr) flights->PlayRewardCollectionEffect(rewards[k], start, {});
    }
    // The two waits add up, so the card starts to leave 1.1 seconds after the flights start.
    co_await engine::WaitSeconds(kFlightGapSeconds);
    co_await engine::WaitSeconds(kLeaveDelaySeconds);
    PlayCardOutAnimation();
}

// The animator is switched on again because it is turned off after the in clip. Without an
// animator the length stays 0 and the card still leaves through LeaveAfterClip, so the popup is
// told either way.
void TreasureHuntCardView::PlayCardOutAnimation() {
    SetPurchaseButtonCanClick(false);
    engine::Animator* clip = animator.Get();
    float seconds = 0.0f;
    if (clip != nullptr) {
        clip->SetEnabled(true);
        clip->Play(outAnimationID);
        seconds = AnimationHandler::GetAnimatorClipLength(*clip, outAnimationID);
    }
    StartCoroutine(LeaveAfterClip(seconds));
}

engine::Routine TreasureHuntCardView::LeaveAfterClip(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // Clearing the data marks the view as empty, so PlayCardInAnimation will not switch it on
    // until SetCardData gives it a new card.
    _cardData.reset();
    // The popup reference is copied to a local before the object is switched off, so the last call
    // does not read it from the card.
    engine::Weak<TreasureHuntPopup> holder = popup;
    gameObject().SetActive(false);  // stops this routine: nothing of this card after it
    if (TreasureHuntPopup* target = holder.Get()) target->OnCardPurchaseSuccess();
}

void TreasureHuntCardView::ShowBase(const engine::Weak<engine::Image>& base, bool on) {
    if (engine::Image* image = base.Get()) image->gameObject().SetActive(on);
}

// Exactly one base is chosen by place: 0 yellow, 1 pink, and any other value blue.
void TreasureHuntCardView::ActivateBase() {
    ShowBase(yellowBaseImage, hierarchyCount == 0);
    ShowBase(pinkBaseImage, hierarchyCount == 1);
    ShowBase(blueBaseImage, hierarchyCount != 0 && hierarchyCount != 1);
}

void TreasureHuntCardView::PlaceAt(const engine::RectTransform& target) {
    if (engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(target.anchoredPosition());
}

// The new place is stored first, because the routine reads it at its end. The click lock covers
// the move for every place. A card moving to 1 fades from blue to pink and one moving to 0 from
// pink to yellow, so the third colour is hidden at once.
void TreasureHuntCardView::SetCardImages(int position, engine::Weak<engine::RectTransform> target) {
    hierarchyCount = position;
    SetPurchaseButtonCanClick(false);
    if (position == 1) {
        ShowBase(yellowBaseImage, false);
        StartCoroutine(ImageAnimation(pinkBaseImage, blueBaseImage, target));
    } else if (position == 0) {
        ShowBase(blueBaseImage, false);
        StartCoroutine(ImageAnimation(yellowBaseImage, pinkBaseImage, target));
    } else {
        // The third place has no fade or slide: the bases are set directly and target is not used.
        ShowBase(blueBaseImage, true);
        ShowBase(pinkBaseImage, false);
        ShowBase(yellowBaseImage, false);
    }
}

// Fades the new base in over the old one, then slides the card, then plays the unlock if it is on
// top. With a fade time of 0.3 seconds, t is 0.5 after 0.15 seconds, halfway between transparent
// white and the image's own colour.
engine::Routine TreasureHuntCardView::ImageAnimation(engine::Weak<engine::Image> to,
                                                     engine::Weak<engine::Image> from,
                                                     engine::Weak<engine::RectTransform> target) {
    engine::Color colour = to.Get() != nullptr ? to.Get()->color : engine::Color::White();
    if (engine::Image* image = to.Get()) {
        image->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        image->gameObject().SetActive(true);
    }
    for (float elapsed = 0.0f; elapsed < imageAnimationTime; elapsed += engine::Time::DeltaTime()) {
        const float t = std::clamp(elapsed / imageAnimationTime, 0.0f, 1.0f);
        if (engine::Image* image = to.Get())
            image->color = engine::Color::Lerp(engine::Color(1.0f, 1.0f, 1.0f, 0.0f), colour, t);
        co_await engine::NextFrame();
    }
    // The loop ends without drawing t = 1, so the exact colour is set here. The old base is hidden
    // only now, which keeps a base visible behind the fade.
    if (engine::Image* image = to.Get()) image->color = colour;
    ShowBase(from, false);
    engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>();
    if (rect != nullptr && target.Get() != nullptr) {
        const engine::Vector2 start = rect->anchoredPosition();
        const engine::Vector2 end = target.Get()->anchoredPosition();
        for (float elapsed = 0.0f; elapsed < kSlideSeconds; elapsed += engine::Time::DeltaTime()) {
            const float t = std::clamp(elapsed / kSlideSeconds, 0.0f, 1.0f);
            rect->SetAnchoredPosition(start + (end - start) * t);
            co_await engine::NextFrame();
        }
        // The last step of the slide falls short of the target too, so the card is put exactly on
        // it.
        rect->SetAnchoredPosition(end);
    }
    // The place is read after the waits, so a card that has lost the top place in the meantime
    // does not play the unlock.
    if (hierarchyCount == 0)
        if (TreasureHuntPurchaseButton* wrapper = _currentPurchaseButton.Get())
            wrapper->PlayUnlockAnimation();
}

void TreasureHuntCardView::PlayCardInAnimation() {
    engine::Animator* clip = animator.Get();
    // A view whose card was paid and cleared is not switched on here.
    if (_cardData) gameObject().SetActive(true);
    if (clip != nullptr) {
        clip->SetEnabled(true);
        clip->Play(inAnimationID);
        StartCoroutine(SwitchAnimatorOffAfter(AnimationHandler::GetAnimatorClipLength(*clip, inAnimationID)));
    }
    // A card coming in on top stays locked while a payment pressed on this view is still open.
    SetPurchaseButtonCanClick(hierarchyCount == 0 && !pending_);
    ActivateBase();
}

// The animator is on only for the length of the clip; PlayCardOutAnimation switches it on again
// when the card leaves.
engine::Routine TreasureHuntCardView::SwitchAnimatorOffAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (engine::Animator* clip = animator.Get()) clip->SetEnabled(false);
}

void TreasureHuntCardView::AdShowAction() {
    if (AdPurchaseButton* ad = _AdBasedPurchaseButton.Get()) ad->OnButtonClick();
}

}  // namespace game
