/*
 * Offers the ways on after a fish and passes the choice to the manager. Showing the view refreshes
 * the gem price and the ad button; each revive path then hides the view before telling the manager
 * to revive, so the plates are uncovered when play resumes. The gem path charges the wallet first
 * and revives only on a confirmed payment, while the ad path waits for the completion callback.
 * Giving up changes nothing in the game here, it only hands over to the confirmation view.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateGameOverView.h"

#include <string>
#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Ad/RewardAdData.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateConfirmCloseView.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// Price and ad button are worked out anew on each showing, because earlier revives in the same
// game raise the gem price and watched ads count towards the cap.
void HotPlateGameOverView::ShowView() {
    HotPlateManager* game = HotPlateManager::Instance();
    if (engine::Text* price = gemPriceText.Get())
        price->SetText(std::to_string(game != nullptr ? game->GetGemRevivePrice() : 0));
    AdController* caps = AdController::Instance();
    if (engine::GameObject* ad = adReviveButtonGO.Get())
        ad->SetActive(caps != nullptr && caps->IsAdAvailable(AdLocation::HotPlate));
    HotPlateOverlayView::ShowView();
    RaiseTopBar(*this);
}

// Gives back the top bar that ShowView raised; the two calls have to stay paired.
void HotPlateGameOverView::HideView(std::function<void()> onHidden) {
    HotPlateOverlayView::HideView(std::move(onHidden));
    ReturnTopBar();
}

void HotPlateGameOverView::OnAdReviveButtonClick() {
    RewardAdData request;
    request.rewardAdPlace = RewardAdPlaceType::HOT_PLATE;
    // The ad may finish after this view is gone, so the callback goes through a weak handle.
    request.adCompletedAction = [weak = engine::Weak<HotPlateGameOverView>(this)] {
        if (HotPlateGameOverView* view = weak.Get()) view->AdCompleted();
    };
    // The revive goes with the run if the game ends before the close; the watched ad is still counted.
    request.pendingEffect = {HotPlateManager::kAdReviveFeature, {}, {}};
    // No ad, or one closed early: the view stays open with its choices.
    AdManager::ShowRewardedAd(request, kAdName);
}

// Game and view are checked again because time has passed since the button was tapped: the revive
// applies only if the game still runs and the choice is still open.
void HotPlateGameOverView::AdCompleted() {
    HotPlateManager* game = HotPlateManager::Instance();
    if (game == nullptr || !game->IsPlaying() || !IsActive()) return;
    HideView();
    game->ReviveUsingAd();
    if (AdController* caps = AdController::Instance()) caps->OnAdWatched(AdLocation::HotPlate);
}

void HotPlateGameOverView::OnPlayOnButtonClick() {
    HotPlateManager* game = HotPlateManager::Instance();
    DataManager* wallet = DataManager::Instance();
    if (game == nullptr || wallet == nullptr || !game->IsPlaying()) return;
    // Read before the revive, since ReviveUsingGem raises the count that the price depends on.
    const int price = game->GetGemRevivePrice();
    if (wallet->GetRewardValue(CurrencyConstants::GEM) < price) {
        OpenGemShop();
        return;
    }
    // Starts as false and is read straight after the call, so a payment that is refused, or not
    // confirmed by then, leaves the view open and revives nothing.
    bool paid = false;
    wallet->SubtractRewardValue(CurrencyConstants::GEM, price, true, [&paid](bool ok) { paid = ok; });
    if (!paid) return;
    HideView();
    game->ReviveUsingGem();
}

void HotPlateGameOverView::OnGiveUpButtonClick() {
    HideView();
    if (HotPlateConfirmCloseView* confirm = GameplayUIManager::TryGetView<HotPlateConfirmCloseView>())
        confirm->ShowView();
}

HotPlateGameOverView& HotPlateGameOverView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("HotPlateGameOverView", canvas);
    HotPlateGameOverView& view = root.AddComponent<HotPlateGameOverView>();
    engine::GameObject& panel =
        BuildPanel(view, root, "Oh no, a fish!", "Revive to keep your rewards and pick again.");
    engine::Weak<HotPlateGameOverView> weak(&view);
    // Turns a member function into a button callback that does nothing once the view is destroyed,
    // so the three buttons share one guard.
    auto call = [weak](void (HotPlateGameOverView::*action)()) {
        return [weak, action] {
            if (HotPlateGameOverView* target = weak.Get()) (target->*action)();
        };
    };
    engine::Button& playOn = PopupBuilder::LabelledButton(panel, "PlayOnButton", "", {110.0f, -150.0f},
                                                          {200.0f, 68.0f}, PopupBuilder::kButtonColour,
                                                          call(&HotPlateGameOverView::OnPlayOnButtonClick));
    // The button is created with an empty label because the price tag supplies its text; ShowView
    // later writes the number into the Text kept here.
    view.gemPriceText = &PriceTag(playOn.gameObject(), "Play On", CurrencyConstants::GEM);
    view.adReviveButtonGO =
        &PopupBuilder::LabelledButton(panel, "AdReviveButton", "Watch Ad", {-110.0f, -150.0f},
                                      {200.0f, 68.0f}, engine::Color(0.30f, 0.55f, 0.85f, 1.0f),
                                      call(&HotPlateGameOverView::OnAdReviveButtonClick))
             .gameObject();
    PopupBuilder::LabelledButton(panel, "GiveUpButton", "Give Up", {0.0f, -228.0f}, {180.0f, 54.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&HotPlateGameOverView::OnGiveUpButtonClick));
    return view;
}

}  // namespace game
