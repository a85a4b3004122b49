/*
 * Shows one energy pack for sale and steers each way out of it. A delivered purchase runs the
 * stored action and closes the view together with its exit question. Closing goes through the
 * question to GiveUp, which leads on to the energy purchase view and then the decoy offer.
 * Template builds the objects and links once, while ShowPopup rewrites the label, order and action
 * at each opening.
 */
#include "game/MainGame/IAPOffers/SuperChargeOfferPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rig/AnimationState.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/IAPOffers/EnergyOffer.h"
#include "game/MainGame/Shop/PurchaseViewBuilder.h"
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void SuperChargeOfferPopup::ShowPopup(int energyCount, const PurchaseOrder& order,
                                      std::function<void()> purchaseAction) {
    purchaseAction_ = std::move(purchaseAction);
    // An energy count of 50 reads "x50".
    if (engine::Text* text = energyText.Get()) text->SetText("x" + std::to_string(energyCount));
    // The button's callback holds the popup weakly, so a purchase that completes after the popup
    // is destroyed does not reach a dead object.
    if (IAPBasedPurchaseButton* button = purchaseButton.Get())
        button->SetData(order,
                        [weak = engine::Weak<SuperChargeOfferPopup>(this)] {
                            if (SuperChargeOfferPopup* popup = weak.Get()) popup->OnPurchased();
                        },
                        {});
    ShowView();
    // The figure is optional: without one, or without its animation state, the popup still sells
    // the pack.
    if (engine::SkeletonGraphic* figure = character.Get())
        if (engine::AnimationState* state = figure->animationState())
            state->SetAnimation(0, animationId, true);
}

void SuperChargeOfferPopup::OnPurchased() {
    if (purchaseAction_) purchaseAction_();
    // The question may still be up when the delivery arrives, and after a purchase there is
    // nothing left to give up.
    if (SuperChargeExitPopup* exit = exitPopup.Get())
        if (exit->IsShowing()) exit->HideView();
    HideView();
}

void SuperChargeOfferPopup::OnCloseClick() {
    SuperChargeExitPopup* exit = exitPopup.Get();
    // With no question to ask, closing gives up directly, so the close button still works.
    if (exit == nullptr) {
        GiveUp();
        return;
    }
    exit->ShowPopup([weak = engine::Weak<SuperChargeOfferPopup>(this)] {
        if (SuperChargeOfferPopup* popup = weak.Get()) popup->GiveUp();
    });
}

void SuperChargeOfferPopup::OnBackClick() {
    SuperChargeExitPopup* exit = exitPopup.Get();
    // Checked before falling through to OnCloseClick, which would show the question again instead
    // of dismissing it. Two back presses therefore open the question and then close it, with the
    // offer still up.
    if (exit != nullptr && exit->IsShowing()) {
        exit->HideView();
        return;
    }
    OnCloseClick();
}

// Builds a chain of views from hide callbacks: this popup's hiding opens the purchase view, and
// that view's hiding opens the decoy. The second link is registered first, so it is in place
// before the purchase view can open and close. If either later view is missing, the decoy link is
// left out.
void SuperChargeOfferPopup::GiveUp() {
    EnergyPurchaseView* purchase = GameplayUIManager::GetView<EnergyPurchaseView>();
    if (purchase != nullptr && GameplayUIManager::GetView<EnergyOffer>() != nullptr)
        purchase->RegisterOnHideComplete([] {
            // Looked up again: the decoy may have been switched off meanwhile.
            if (EnergyOffer* decoy = GameplayUIManager::GetView<EnergyOffer>()) decoy->ShowView();
        });
    // Opening the purchase view from the completion keeps it from appearing while this popup is
    // still hiding.
    HideView([] {
        if (EnergyPurchaseView* view = GameplayUIManager::GetView<EnergyPurchaseView>()) view->ShowView();
    });
}

SuperChargeOfferPopup& SuperChargeOfferPopup::Template(engine::GameObject& canvas, const std::string& id,
                                                       const std::string& title,
                                                       const engine::Template* figure) {
    engine::GameObject& root = PopupBuilder::Root(id + "OfferPopup", canvas);
    SuperChargeOfferPopup& popup = root.AddComponent<SuperChargeOfferPopup>();
    // The handler finds its popups by comparing this id with its own two; a popup with another id
    // would not be opened by it.
    popup.id = ComponentId(id);
    PopupBuilder::Animate(root, popup);
    engine::Weak<SuperChargeOfferPopup> weak(&popup);
    engine::GameObject& panel = PopupBuilder::Panel(root, {480.0f, 600.0f});
    PopupBuilder::Label(panel, "Title", title, {0.0f, 250.0f}, {380.0f, 60.0f}, 38.0f).bold = true;
    if (figure != nullptr) {
        engine::GameObject& body = engine::Instantiate(*figure, &panel);
        // Both anchors sit at the panel's centre, so the size delta is the figure's full size, 200
        // by 220, and the position is an offset from the centre.
        if (engine::RectTransform* rect = body.GetComponent<engine::RectTransform>()) {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetSizeDelta({200.0f, 220.0f});
            rect->SetAnchoredPosition({0.0f, 70.0f});
        }
        // Stays empty when the template has no skeleton graphic, which ShowPopup allows for.
        popup.character = body.GetComponent<engine::SkeletonGraphic>();
    }
    popup.energyText = &PopupBuilder::Label(panel, "Energy", "", {0.0f, -90.0f}, {300.0f, 60.0f}, 40.0f);
    popup.purchaseButton = &PurchaseViewBuilder::BuyButton(panel, {0.0f, -190.0f}, {220.0f, 76.0f});
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {205.0f, 265.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (SuperChargeOfferPopup* target = weak.Get()) target->OnCloseClick();
                                 });
    popup.exitPopup = &SuperChargeExitPopup::Template(root);
    return popup;
}

}  // namespace game
