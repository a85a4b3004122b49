/*
 * Offers energy cards and, when closed, hands control back to whoever opened it through the stored
 * hide action. A purchase clears that action through the step given to each card in Awake, so
 * closing after buying does not run it. The cards themselves ask for the hide once their reward
 * effects are done.
 */
#include "game/MainGame/IAPOffers/EnergyOffer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void EnergyOffer::Awake() {
    // Setting up a card reads its shopItem, so the cards must be listed with their items before
    // this runs.
    for (const engine::Weak<EnergyOfferCard>& weak : _energyOfferCards)
        if (EnergyOfferCard* card = weak.Get())
            card->SetEnergyOfferCard([offer = engine::Weak<EnergyOffer>(this)] {
                if (EnergyOffer* view = offer.Get()) view->OnPurchase();
            });
}

void EnergyOffer::HideView(std::function<void()> onHidden) {
    // Everything below waits until the view is hidden. The view is held weakly: the caller's step
    // and the top bar are served even if it is gone by then.
    BaseView::HideView([weak = engine::Weak<EnergyOffer>(this), onHidden = std::move(onHidden)] {
        if (onHidden) onHidden();
        if (TopBar* bar = GameplayUIManager::GetView<TopBar>()) {
            bar->ResetCanvasLayer();
            bar->ShowView();
        }
        EnergyOffer* view = weak.Get();
        if (view == nullptr || !view->_onHideView) return;
        // The action is moved out and cleared before it runs, so it runs once, and an action it
        // registers itself is not wiped afterwards.
        std::function<void()> action = std::move(view->_onHideView);
        view->_onHideView = {};
        action();
    });
}

EnergyOffer& EnergyOffer::Template(engine::GameObject& canvas, const std::vector<ShopIAPItemDataSO>& items) {
    engine::GameObject& root = PopupBuilder::Root("EnergyOffer", canvas);
    EnergyOffer& view = root.AddComponent<EnergyOffer>();
    PopupBuilder::Animate(root, view);
    engine::Weak<EnergyOffer> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {480.0f, 660.0f});
    PopupBuilder::Label(panel, "Title", "More Energy", {0.0f, 280.0f}, {380.0f, 60.0f}, 38.0f).bold = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Cards stack downwards 170 apart: y is 150, -20, -190 for the first three.
        EnergyOfferCard& card = EnergyOfferCard::Template(panel, "Card" + std::to_string(i),
                                                          {0.0f, 150.0f - 170.0f * static_cast<float>(i)});
        card.shopItem = items[i];
        view._energyOfferCards.emplace_back(&card);
    }
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {205.0f, 295.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (EnergyOffer* target = weak.Get()) target->OnCloseClick();
                                 });
    return view;
}

}  // namespace game
