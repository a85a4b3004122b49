/*
 * Sets up one of two free offers, on the info bar or on the energy popup, then fires the button's
 * object followed by the action that takes the offer. The info bar path strips the other buttons
 * and turns the unlock button into the free one, while the energy path opens the popup if needed
 * and switches it to its tutorial offer. When the view or button needed is not there, or the bar
 * has no free action, nothing is changed on screen and both events fire empty.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialFreeButtonFinder.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"
#include "game/MainGame/UI/AdButton.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// The shared answer for both failure paths: each event fires with an empty value, so listeners do
// not go on with a target from an earlier call.
void TutorialFreeButtonFinder::AssignNone() {
    onAssignTransform.Invoke(engine::Weak<engine::GameObject>());
    onAssignButtonClickActionAction.Invoke(std::function<void()>());
}

void TutorialFreeButtonFinder::SetInfoBarFreeButton() {
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    MiniInfoViewButton* skip = bar == nullptr ? nullptr : bar->GetUnlockButton();
    // skip is tested first because it can only be set when bar is, which makes the call through
    // bar valid.
    if (skip == nullptr || !bar->HasTutorialFreeAction()) {
        engine::Log::Warning("TutorialFreeButtonFinder: the info bar has no free action to give");
        AssignNone();
        return;
    }
    // "Free" stands for whatever the item itself offers (a bubble's price and ad, a chest's unlock,
    // price and ad): those go, so the one lit button is the only action on the bar.
    for (const engine::Weak<MiniInfoViewButton>* other :
         {&bar->_bubbleClaimButton, &bar->_bubbleAdClaimButton, &bar->_unlockWithCostButton, &bar->_adButton,
          &bar->_unlockWithoutCostButton})
        if (MiniInfoViewButton* button = other->Get()) button->HideButton();
    // This reference gives a plain game object, not a MiniInfoViewButton, so it is switched off
    // directly and stays out of the loop above.
    if (engine::GameObject* grey = bar->_greyUnlockButton.Get()) grey->SetActive(false);
    engine::Weak<MiniInfoView> weak(bar);
    // One action serves both the bar's own button and the tutorial's tap, so either way of
    // pressing runs the same free action. The bar is held weakly in case it is gone by then.
    auto free = [weak] {
        if (MiniInfoView* view = weak.Get()) view->PressTutorialFree();
    };
    // The price is an amount of 0. The label and image are set after this call so that they have
    // the last word over whatever it puts on the button.
    bar->SetSkipButton(RewardData(std::string(CurrencyConstants::GEM), 0), free, false);
    skip->SetText(kFreeLabel);
    skip->SetImage(nullptr);  // no price: no currency beside "Free"
    onAssignTransform.Invoke(engine::Weak<engine::GameObject>(&skip->gameObject()));
    onAssignButtonClickActionAction.Invoke(std::function<void()>(free));
}

void TutorialFreeButtonFinder::SetEnergyFreeButton() {
    GameplayUIManager* views = GameplayUIManager::Instance();
    EnergyPurchaseView* popup = GameplayUIManager::GetView<EnergyPurchaseView>();
    AdButton* button = popup == nullptr ? nullptr : popup->_adButton.Get();
    // A missing popup is covered by the button test, since button is null without it; views is
    // needed for the showing below.
    if (views == nullptr || button == nullptr) {
        engine::Log::Warning("TutorialFreeButtonFinder: no energy popup to give free energy on");
        AssignNone();
        return;
    }
    // A popup that is already open is left as it is and not shown a second time.
    if (!popup->gameObject().activeInHierarchy()) views->ShowView<EnergyPurchaseView>();
    // From its first frame the lit button gives the gift, never a real ad.
    popup->SetTutorialFreeOffer(true);
    onAssignTransform.Invoke(engine::Weak<engine::GameObject>(&button->gameObject()));
    onAssignButtonClickActionAction.Invoke(
        std::function<void()>([weak = engine::Weak<EnergyPurchaseView>(popup)] {
            if (EnergyPurchaseView* view = weak.Get()) view->OnTutorialFreeButtonClick();
        }));
}

TutorialOperations TutorialFreeButtonFinder::Operations() {
    return {
        {"SetInfoBarFreeButton",
         {TutorialValueKind::None, [this](const TutorialValue&) { SetInfoBarFreeButton(); }}},
        {"SetEnergyFreeButton",
         {TutorialValueKind::None, [this](const TutorialValue&) { SetEnergyFreeButton(); }}},
    };
}

}  // namespace game
