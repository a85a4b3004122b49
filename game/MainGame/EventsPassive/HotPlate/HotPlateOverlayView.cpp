/*
 * Swaps the plate view's reward row and round bar for the overlay's own while an overlay is open,
 * and holds the top-bar, gem-shop and price-tag helpers that Hot Plate views call as statics.
 * ShowView hides the plate view's holders, fills its own row from the manager's collected rewards
 * and then starts the scroll coroutine; HideView gives the holders back. RaiseTopBar and
 * ReturnTopBar belong together: the second puts the shared top bar back to fixed defaults, not to
 * the state it had before. BuildPanel sets the row and bar that ShowView looks up; until it has
 * run, ShowView passes over them.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateOverlayView.h"

#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateView.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void HotPlateOverlayView::ShowView() {
    if (HotPlateView* plates = HotPlateManager::View()) {
        plates->SetActiveRewardHolder(false);
        plates->SetActiveRoundHolder(false);
    }
    if (RewardsHolder* row = rewardsHolder.Get())
        if (HotPlateManager* game = HotPlateManager::Instance())
            row->SetAllReward(game->hotPlateCurrentData.rewardDataList);
    if (RoundsNumberHolder* bar = roundsNumberHolder.Get()) bar->ShowHolder();
    BaseView::ShowView();
    StartCoroutine(ScrollBack());
}

void HotPlateOverlayView::HideView(std::function<void()> onHidden) {
    // The plate view's holders come back right after the base call and not inside onHidden, so
    // they do not wait for that callback.
    BaseView::HideView(std::move(onHidden));
    if (HotPlateView* plates = HotPlateManager::View()) {
        plates->SetActiveRewardHolder(true);
        plates->SetActiveRoundHolder(true);
    }
}

engine::Routine HotPlateOverlayView::ScrollBack() {
    co_await engine::WaitSeconds(kScrollBackDelay);
    // The row and its scroll are looked up after the wait, because either may have gone while the
    // coroutine slept.
    if (RewardsHolder* row = rewardsHolder.Get())
        if (engine::ScrollRect* scroll = row->_sr.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
}

void HotPlateOverlayView::RaiseTopBar(const BaseView& over) {
    TopBar* bar = GameplayUIManager::TryGetView<TopBar>();
    if (bar == nullptr) return;
    const engine::Canvas* canvas = over.gameObject().GetComponentInParent<engine::Canvas>();
    // One layer above the view's own canvas: a sorting order of 10 puts the bar on 11, and with no
    // canvas found it goes on layer 1.
    bar->SetCanvasLayer((canvas != nullptr ? canvas->sortingOrder : 0) + 1, true);
    bar->SetTopBarAddButtons(false, false, false);
    if (!bar->IsActive()) bar->ShowView();
}

void HotPlateOverlayView::ReturnTopBar() {
    TopBar* bar = GameplayUIManager::TryGetView<TopBar>();
    if (bar == nullptr) return;
    bar->ResetCanvasLayer();
    // Turns off all five buttons, including those a view switched on after RaiseTopBar, as the
    // start view does with the last two.
    bar->SetTopBarButtons(false, false, false, false, false);
    bar->SetTopBarAddButtons(true, true, true);
}

void HotPlateOverlayView::OpenGemShop() {
    ShopView* shop = GameplayUIManager::TryGetView<ShopView>();
    if (shop == nullptr) return;
    // The shop was built before these views on the same canvas: bring it over them.
    shop->transform().SetAsLastSibling();
    shop->OpenPopupOnContent(CurrencyConstants::GEM);
}

// The price text starts empty; the caller keeps the returned reference and writes the number
// later. Caption, icon and price all have raycastTarget off, so that a tap on them reaches the
// button itself.
engine::Text& HotPlateOverlayView::PriceTag(engine::GameObject& button, const std::string& caption,
                                            const std::string& sprite) {
    PopupBuilder::Label(button, "Caption", caption, {-34.0f, 0.0f}, {124.0f, 40.0f}, 26.0f).raycastTarget =
        false;
    engine::GameObject& mark = engine::GameObject::Create("Icon", &button);
    engine::RectTransform& markRect = mark.AddComponent<engine::RectTransform>();
    markRect.SetSizeDelta({36.0f, 36.0f});
    markRect.SetAnchoredPosition({44.0f, 0.0f});
    engine::Image& markImage = mark.AddComponent<engine::Image>();
    markImage.SetSprite(engine::SpriteLibrary::Get(sprite));
    markImage.preserveAspect = true;
    markImage.raycastTarget = false;
    engine::Text& price = PopupBuilder::Label(button, "Price", "", {80.0f, 0.0f}, {44.0f, 40.0f}, 26.0f);
    price.raycastTarget = false;
    return price;
}

engine::GameObject& HotPlateOverlayView::BuildPanel(HotPlateOverlayView& view, engine::GameObject& root,
                                                    const std::string& title, const std::string& message) {
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {520.0f, 580.0f});
    PopupBuilder::Label(panel, "Title", title, {0.0f, 245.0f}, {440.0f, 52.0f}, 36.0f).bold = true;
    PopupBuilder::Label(panel, "Message", message, {0.0f, 185.0f}, {460.0f, 60.0f}, 21.0f);
    view.roundsNumberHolder = &RoundsNumberHolder::Template(panel, {0.0f, 80.0f}, 12);
    view.rewardsHolder = &RewardsHolder::Template(panel, {0.0f, -45.0f}, {470.0f, 96.0f});
    return panel;
}

}  // namespace game
