/*
 * Builds template pieces for the offer views in code: game objects with their rects, images and
 * texts, wired to the components that fill them later. The pieces start without price, picture or
 * count. Each builder attaches its result to the given parent and returns a handle, so the caller
 * can place more content or keep the link.
 */
#include "game/MainGame/Shop/PurchaseViewBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

IAPBasedPurchaseButton& PurchaseViewBuilder::BuyButton(engine::GameObject& parent, engine::Vector2 position,
                                                       engine::Vector2 size) {
    // The button is made with an empty label and no click action; the price component and the
    // listener that needs it are added below.
    engine::Button& buy = PopupBuilder::LabelledButton(parent, "BuyButton", "", position, size,
                                                       PopupBuilder::kButtonColour, {});
    IAPBasedPurchaseButton& purchase = buy.gameObject().AddComponent<IAPBasedPurchaseButton>();
    purchase.button = &buy;
    // The text is found by the child's name, so renaming that child in the popup builder would
    // leave the price text unset.
    if (engine::GameObject* label = buy.gameObject().Find("Label"))
        purchase._iapPriceText = label->GetComponent<engine::Text>();
    // The listener keeps a weak handle, so a click after the component is gone does nothing.
    buy.onClick.AddListener(&purchase, [weak = engine::Weak<IAPBasedPurchaseButton>(&purchase)] {
        if (IAPBasedPurchaseButton* target = weak.Get()) target->OnButtonClick();
    });
    return purchase;
}

// Sizes inside a cell scale from cellSize. With cells of 100 by 120, the icon is 80 by 80 and sits
// 15.6 above the centre, and the count label is 110 wide and 42 below it. A count of 0 gives an
// empty row.
std::vector<engine::Weak<RewardItemView>> PurchaseViewBuilder::RewardRow(engine::GameObject& parent,
                                                                         int count, float firstX, float step,
                                                                         engine::Vector2 cellSize) {
    std::vector<engine::Weak<RewardItemView>> row;
    const float icon = cellSize.x * 0.8f;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& cell = engine::GameObject::Create("Reward" + std::to_string(i), &parent);
        engine::RectTransform& cellRect = cell.AddComponent<engine::RectTransform>();
        cellRect.SetSizeDelta(cellSize);
        // With firstX -120 and step 120, three cells stand at -120, 0 and 120. The step is
        // measured between centres and is independent of the cell width, so a step smaller than
        // the width makes cells overlap.
        cellRect.SetAnchoredPosition({firstX + step * static_cast<float>(i), 0.0f});
        RewardItemView& reward = cell.AddComponent<RewardItemView>();
        engine::GameObject& picture = engine::GameObject::Create("Icon", &cell);
        engine::RectTransform& iconRect = picture.AddComponent<engine::RectTransform>();
        iconRect.SetSizeDelta({icon, icon});
        iconRect.SetAnchoredPosition({0.0f, cellSize.y * 0.13f});
        engine::Image& image = picture.AddComponent<engine::Image>();
        image.preserveAspect = true;
        reward._rewardImage = &image;
        reward._rewardText = &PopupBuilder::Label(cell, "Count", "", {0.0f, -cellSize.y * 0.35f},
                                                  {cellSize.x + 10.0f, 32.0f}, 22.0f);
        row.emplace_back(&reward);
    }
    return row;
}

// The panel is a plain tinted image with no sprite; contents are parented to the returned object.
engine::GameObject& PurchaseViewBuilder::CardPanel(engine::GameObject& parent, const std::string& name,
                                                   engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& card = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = card.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    card.AddComponent<engine::Image>().color = engine::Color(1.0f, 0.98f, 0.92f, 1.0f);
    return card;
}

}  // namespace game
