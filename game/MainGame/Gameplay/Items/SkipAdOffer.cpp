/*
 * Puts the skip and ad choices of a waiting item on the info bar and carries out what follows a
 * press. The item supplies an Offer with its price, ad rule and actions; the bar calls those
 * actions, and they come back here to pay or to request an ad. A paid skip reaches the item
 * through the wallet's answer, a watched ad through ApplyWatchedAd. Nothing is kept between calls,
 * so the item has to pass its current price and seconds each time.
 */
#include "game/MainGame/Gameplay/Items/SkipAdOffer.h"

#include "engine/core/Log.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Ad/RewardAdData.h"
#include "game/MainGame/Analytics/CurrencyAnalyticsHandler.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/BoardItemAdEffect.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

// A missing AdController counts differently by rule: UnlessCapsUsedUp then shows the ad, while
// WhenCapsOnAndLeft does not, because it needs caps that are present and active.
bool AdShown(SkipAdOffer::Ad rule) {
    AdController* caps = AdController::Instance();  // none: no caps
    switch (rule) {
        case SkipAdOffer::Ad::Never:
            return false;
        case SkipAdOffer::Ad::UnlessCapsUsedUp:
            return caps == nullptr || caps->IsAdAvailable(AdLocation::SourceCooldown);
        case SkipAdOffer::Ad::WhenCapsOnAndLeft:
            return caps != nullptr && caps->IsActive && caps->IsAdAvailable(AdLocation::SourceCooldown);
        case SkipAdOffer::Ad::Always:
            return true;
    }
    return false;
}

bool Selected(const BaseItem& item) {
    ItemFrameHandler* frame = ItemFrameHandler::Instance();
    return frame != nullptr && frame->IsItemSelected(&item);
}

void PutButtons(MiniInfoView& bar, const SkipAdOffer::Offer& offer) {
    bar.SetSkipButton(offer.price, offer.onSkip, offer.repeatSkip);
    if (AdShown(offer.ad)) {
        bar.SetAdButton(offer.onAd);
    } else if (offer.ad == SkipAdOffer::Ad::UnlessCapsUsedUp) {
        bar.HideAdButton();
    }
}

}  // namespace

void SkipAdOffer::ShowRecharge(BaseItem& item, int secondsLeft, const Offer& offer) {
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr) return;
    bar->SetRechargeView(&item, secondsLeft);
    PutButtons(*bar, offer);
}

void SkipAdOffer::TryCooldownTutorial(std::function<void()> freeAction) {
    TutorialManager* tutorials = TutorialManager::Instance();
    // Does nothing once the tutorial is no longer pending, so it can be called at every recharge
    // view.
    if (tutorials == nullptr || !tutorials->IsTutorialPending(TutorialType::SourceCooldown)) return;
    tutorials->ActivateTutorial(TutorialType::SourceCooldown);
    // Only while it shows: a request dropped for another tutorial leaves the paid buttons.
    if (!tutorials->IsTutorialRunning(TutorialType::SourceCooldown) || !tutorials->IsAnyTutorialActive())
        return;
    if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>())
        bar->SetTutorialFreeButton(std::move(freeAction));
}

void SkipAdOffer::StopCooldownTutorial() {
    TutorialManager* tutorials = TutorialManager::Instance();
    // Checked first, so a tutorial of another type is not disturbed when a rest ends.
    if (tutorials != nullptr && tutorials->IsTutorialRunning(TutorialType::SourceCooldown))
        tutorials->StopTutorialForcefully(TutorialType::SourceCooldown);
}

void SkipAdOffer::ShowButtons(int secondsLeft, const Offer& offer) {
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr) return;
    bar->StartTimerForActionText(secondsLeft);
    PutButtons(*bar, offer);
}

void SkipAdOffer::RefreshPriceAtWholeMinute(const BaseItem& item, int secondsLeft, const RewardData& price) {
    // At 120 seconds left the price is refreshed and at 119 it is not; 0 divides evenly too but is
    // excluded, since the wait is over.
    if (secondsLeft <= 0 || secondsLeft % 60 != 0) return;
    RefreshPrice(item, price);
}

void SkipAdOffer::RefreshPrice(const BaseItem& item, const RewardData& price) {
    // The bar shows one item at a time, so an unselected item that is still counting must not
    // write its price over the selected one's.
    if (!Selected(item)) return;
    if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>())
        bar->SetSkipButtonText(std::to_string(price.quantity));
}

// The result arrives only through answer, which is not called when there is no wallet; callers
// must put whatever depends on the payment inside it.
void SkipAdOffer::Pay(const RewardData& price, std::function<void(bool)> answer,
                      const std::string& gemSpentReport) {
    if (DataManager* wallet = DataManager::Instance())
        wallet->SubtractRewardValue(price.Id(), price.quantity, true, std::move(answer));
    if (!gemSpentReport.empty() && price.Id() == CurrencyConstants::GEM)
        CurrencyAnalyticsHandler::GemSpent(gemSpentReport, DataManager::ExperienceLevel());
}

void SkipAdOffer::PaySourceSkip(const RewardData& price, std::function<void()> onPaid) {
    Pay(
        price,
        [onPaid = std::move(onPaid)](bool paid) {
            // A refused payment ends here, and the rest goes on unchanged.
            if (paid && onPaid) onPaid();
        },
        "CooldownSkipSource");
}

// withoutLocation empties only the analytics location; the ad keeps its name and place.
void SkipAdOffer::RequestSourceAd(BaseItem& source, bool withoutLocation) {
    RequestAd(RewardAdPlaceType::RECHARGE_SOURCE, "CooldownSkipSource",
              withoutLocation ? "" : "CooldownSkipSource", source);
}

void SkipAdOffer::ApplySourceAd(const std::function<void()>& onWatched) {
    // Every source's watched ad counts against the sources' ad cap.
    if (AdController* caps = AdController::Instance()) caps->OnAdWatched(AdLocation::SourceCooldown);
    if (onWatched) onWatched();
}

void SkipAdOffer::RequestAd(RewardAdPlaceType place, const std::string& adName, const std::string& location,
                            BaseItem& item) {
    RewardAdData request;
    request.rewardAdPlace = place;
    request.rewardValue = 0;
    // An ad can outlast the item that asked for it, so the item is held weakly and a late
    // completion finds nothing to call.
    request.adCompletedAction = [weak = engine::Weak<BaseItem>(&item)] {
        if (BaseItem* watched = weak.Get()) watched->ApplyWatchedAd();
    };
    // Travels with the request beside the callback, which lives only in memory and would be lost
    // if the game ended before the ad closed.
    request.pendingEffect = BoardItemAdEffect::For(item);
    request.adFailedAction = [] {};  // a failed ad changes nothing
    request.location = location;
    AdManager::ShowRewardedAd(request, adName);
}

}  // namespace game
