/*
 * Shows the bundle's rewards and sells it. SetView binds the order to the buy button, fills the
 * slots and asks the queue for a turn; the popup appears when the queue answers. A reward that
 * itself drops items gets no slot picture, and its id is kept for the info button instead. After
 * the purchase the stored success step runs and the popup hides.
 */
#include "game/MainGame/IAPOffers/ChristmasOfferView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/PurchaseViewBuilder.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

// A board item whose content lists what it drops: a source.
bool DropsItems(const RewardData& reward) {
    DataManager* wallet = DataManager::Instance();
    // Currencies and energy are ruled out first, so only other ids are looked up as board items.
    if (wallet != nullptr && wallet->IsCurrencyOrEnergy(reward.Id())) return false;
    BoardItemDataHandler* items = BoardItemDataHandler::Instance();
    std::shared_ptr<BaseItemDataSO> definition =
        items != nullptr ? items->TryGetBaseItemDataSO(reward.Id()) : nullptr;
    // An id with no definition counts as an ordinary reward and keeps its slot.
    if (definition == nullptr) return false;
    std::optional<std::vector<std::string>> drops = definition->SpawnItemList();
    return drops && !drops->empty();
}

}  // namespace

void ChristmasOfferView::SetView(const std::vector<RewardData>& rewards, const PurchaseOrder& order,
                                 std::function<void()> successAction) {
    // Each call replaces the previous step, order and rewards, so one view can be filled again and
    // again.
    successAction_ = std::move(successAction);
    if (IAPBasedPurchaseButton* button = purchaseButton.Get())
        button->SetData(order,
                        [weak = engine::Weak<ChristmasOfferView>(this)] {
                            if (ChristmasOfferView* view = weak.Get()) view->OnPurchased();
                        },
                        {});
    // The slots are filled before queueing, so the popup has its content whenever its turn comes.
    SetRewards(rewards);
    ShowViewInQueue();
}

void ChristmasOfferView::SetRewards(const std::vector<RewardData>& rewards) {
    // Cleared first, or the info button would go on showing a source from an earlier set of
    // rewards.
    itemId.clear();
    // The loop runs over slots, not rewards: with three slots a fourth reward is not shown here,
    // though it still belongs to the order. With two rewards, slot 2 is switched off.
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        ChristmasOfferViewRewardItem* slot = rewardItems[i].Get();
        if (slot == nullptr) continue;
        if (i >= rewards.size()) {
            slot->gameObject().SetActive(false);
            continue;
        }
        slot->SetData(rewards[i]);
        if (DropsItems(rewards[i])) {
            // If several rewards drop items, the last one wins. Its slot stays empty in place; the
            // later rewards do not move up.
            itemId = rewards[i].Id();
            slot->gameObject().SetActive(false);
        } else {
            slot->gameObject().SetActive(true);
        }
    }
}

// Calls the base version directly, since joining the queue again from here would not open the
// popup.
void ChristmasOfferView::OnOpenResponseReceived() {
    BaseView::ShowView();
}

void ChristmasOfferView::ToggleDropItemsPanel() {
    // Without a source among the rewards the info button does nothing.
    if (itemId.empty()) return;
    if (InfoPopupHandler* info = InfoPopupHandler::Instance()) info->ShowItemInfoView(itemId, false);
}

void ChristmasOfferView::OnPurchased() {
    // The success step goes before hiding because the handler reads this view's position as the
    // start of the reward flight.
    if (successAction_) successAction_();
    HideView();
}

ChristmasOfferView& ChristmasOfferView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("ChristmasOfferView", canvas);
    ChristmasOfferView& view = root.AddComponent<ChristmasOfferView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<ChristmasOfferView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {480.0f, 520.0f});
    PopupBuilder::Label(panel, "Title", "Holiday Bundle", {0.0f, 210.0f}, {380.0f, 60.0f}, 38.0f).bold = true;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& cell = engine::GameObject::Create("Reward" + std::to_string(i), &panel);
        engine::RectTransform& rect = cell.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({120.0f, 150.0f});
        // Spreads the three cells evenly around the centre: x is -140, 0 and 140.
        rect.SetAnchoredPosition({-140.0f + 140.0f * static_cast<float>(i), 40.0f});
        ChristmasOfferViewRewardItem& slot = cell.AddComponent<ChristmasOfferViewRewardItem>();
        engine::GameObject& icon = engine::GameObject::Create("Icon", &cell);
        engine::RectTransform& iconRect = icon.AddComponent<engine::RectTransform>();
        iconRect.SetSizeDelta({96.0f, 96.0f});
        iconRect.SetAnchoredPosition({0.0f, 20.0f});
        engine::Image& image = icon.AddComponent<engine::Image>();
        image.preserveAspect = true;
        // The slot keeps weak handles to its picture and label; the objects themselves sit under
        // the cell.
        slot.image = &image;
        slot.text = &PopupBuilder::Label(cell, "Count", "", {0.0f, -50.0f}, {120.0f, 36.0f}, 26.0f);
        view.rewardItems.emplace_back(&slot);
    }
    view.purchaseButton = &PurchaseViewBuilder::BuyButton(panel, {0.0f, -150.0f}, {220.0f, 76.0f});
    PopupBuilder::LabelledButton(panel, "InfoButton", "i", {-195.0f, 215.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (ChristmasOfferView* target = weak.Get())
                                         target->ToggleDropItemsPanel();
                                 });
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {195.0f, 215.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (ChristmasOfferView* target = weak.Get()) target->OnCloseClick();
                                 });
    return view;
}

}  // namespace game
