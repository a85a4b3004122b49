/*
 * Mirrors the store's pending purchase on screen. Update polls the store each frame, fills the two
 * labels and switches the panel on or off, while the buttons only send the player's answer back to
 * the store. A click therefore hides nothing itself: the panel goes when a later Update finds no
 * sheet showing. Template builds the objects and hands this component weak references to them.
 */
#include "game/MainGame/Shop/StorePurchaseSheet.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/StoreService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Shop/PurchaseFlow.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

std::string StorePurchaseSheet::Describe(std::string_view itemName) {
    PurchaseFlow* flow = PurchaseFlow::Instance();
    // Without a running PurchaseFlow, for an unlisted item or for one without rewards, the raw
    // item name is shown, so the label still says something.
    const StoreProductData* product = flow == nullptr ? nullptr : flow->productsDataSO.Find(itemName);
    if (product == nullptr || product->rewards.empty()) return std::string(itemName);
    // What the purchase gives, as the shop's cards show it: "10 Notes", "100 Gems + 1000 Coins".
    std::string text;
    for (const RewardData& reward : product->rewards) {
        std::string name = reward.Id();
        // Only the three currencies get a plural, and only when the quantity is not 1; any other
        // id is printed unchanged whatever its quantity.
        if (reward.quantity != 1 && (name == CurrencyConstants::COIN || name == CurrencyConstants::GEM ||
                                     name == CurrencyConstants::NOTE))
            name += "s";
        text += (text.empty() ? "" : " + ") + std::to_string(reward.quantity) + " " + name;
    }
    return text;
}

void StorePurchaseSheet::Update() {
    engine::GameObject* panel = sheet.Get();
    if (panel == nullptr) return;
    std::optional<engine::StoreSheet> showing = engine::StoreService::Current().SheetShowing();
    if (!showing) {
        // This component sits on the holder, not on the panel it switches off, so hiding the panel
        // leaves the holder active and Update can show it again.
        if (panel->activeSelf()) panel->SetActive(false);
        return;
    }
    // The labels are filled before the panel is switched on, so a new sheet does not appear with
    // the previous item's text.
    if (engine::Text* item = itemText.Get()) item->SetText(Describe(showing->itemName));
    if (engine::Text* price = priceText.Get()) price->SetText(showing->priceLabel);
    if (!panel->activeSelf()) panel->SetActive(true);
}

void StorePurchaseSheet::OnBuyClick() {
    engine::StoreService::Current().AnswerSheet(true);
}

void StorePurchaseSheet::OnCancelClick() {
    engine::StoreService::Current().AnswerSheet(false);
}

StorePurchaseSheet& StorePurchaseSheet::Template(engine::GameObject& canvas) {
    engine::GameObject& holder = engine::GameObject::Create("StorePurchaseSheet", &canvas);
    holder.AddComponent<engine::RectTransform>().SetStretch();
    StorePurchaseSheet& view = holder.AddComponent<StorePurchaseSheet>();
    engine::GameObject& root = PopupBuilder::Root("Sheet", holder);
    view.sheet = &root;
    // The button callbacks hold a weak reference rather than a pointer: a click that arrives after
    // the component is gone finds nothing and does nothing.
    engine::Weak<StorePurchaseSheet> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 330.0f});
    PopupBuilder::Label(panel, "Heading", "Confirm your purchase", {0.0f, 115.0f}, {440.0f, 50.0f}, 30.0f)
        .bold = true;
    view.itemText = &PopupBuilder::Label(panel, "Item", "", {0.0f, 55.0f}, {440.0f, 44.0f}, 26.0f);
    view.priceText = &PopupBuilder::Label(panel, "Price", "", {0.0f, 5.0f}, {440.0f, 50.0f}, 36.0f);
    PopupBuilder::LabelledButton(panel, "CancelButton", "Cancel", {-110.0f, -100.0f}, {180.0f, 70.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (StorePurchaseSheet* target = weak.Get()) target->OnCancelClick();
                                 });
    PopupBuilder::LabelledButton(panel, "BuyButton", "Buy", {110.0f, -100.0f}, {180.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (StorePurchaseSheet* target = weak.Get()) target->OnBuyClick();
                                 });
    return view;
}

}  // namespace game
