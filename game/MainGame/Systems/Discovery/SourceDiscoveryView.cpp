/*
 * Builds the new-source popup and refills it for each source. SetView asks SlotsFor which items to
 * show, writes them into the fixed row of slots and opens the view; OnBackClick hides it and hands
 * over a callback that empties the slots. isClicked ties the two together: closing sets it and the
 * next fill clears it, so each opening accepts one close.
 */
#include "game/MainGame/Systems/Discovery/SourceDiscoveryView.h"

#include <algorithm>
#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/CategoryDataSO.h"
#include "game/MainGame/Systems/Discovery/IDiscoverableSource.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

// Compares the source's items with those of its previous level and keeps the first maxShowItem in
// the source's order. If the previous level makes a and b and this one makes a, c, b, d, e, the
// slots are a, c (new), b, d (new), and e is dropped.
std::vector<SourceDiscoveryView::Slot> SourceDiscoveryView::SlotsFor(const IDiscoverableSource& source) {
    const BaseItemDataSO& definition = source.Definition();
    // Stays empty when the item data or the chain is not found, when nothing merges into this
    // source, or when the previous level has no items. No slot is then marked, since without a
    // level to compare with every item would count as new.
    std::vector<std::string> previous;
    // The source's previous level: the last definition of its chain that merges into it.
    if (BoardItemDataHandler* items = BoardItemDataHandler::Instance())
        if (const CategoryDataSO* category = items->GetCategoryDataSOByCategoryId(definition.CategoryId()))
            for (const std::shared_ptr<BaseItemDataSO>& item : category->items)
                if (item != nullptr && item->nextItemId.stringId == definition.ItemId())
                    previous = item->SpawnItemList().value_or(std::vector<std::string>{});
    std::vector<Slot> slots;
    for (const std::string& id : source.GetSpawnItemList()) {
        if (static_cast<int>(slots.size()) >= maxShowItem) break;
        bool isNew = !previous.empty() && std::find(previous.begin(), previous.end(), id) == previous.end();
        slots.push_back({id, isNew});
    }
    return slots;
}

void SourceDiscoveryView::SetView(const IDiscoverableSource& source, std::function<void()> onHide) {
    // Registered before the view opens, so the function is in place by the time the popup can be
    // closed.
    if (onHide) RegisterOnHideComplete(std::move(onHide));
    const BaseItemDataSO& definition = source.Definition();
    if (engine::Image* image = _discoveredSourceImage.Get())
        image->SetSprite(SpriteHandler::PictureOf(definition.ItemId()));
    if (engine::Text* name = _discoveredSourceNameText.Get()) name->SetText(definition.itemName);
    std::vector<Slot> slots = SlotsFor(source);
    // Runs over the slots, not the ids, so that leftovers of an earlier source are cleared: with
    // two ids and four slots, slots 0 and 1 are filled and 2 and 3 are hidden.
    for (size_t i = 0; i < _discoveredSpawnItems.size(); ++i) {
        DiscoveredSpawnItem* item = _discoveredSpawnItems[i].Get();
        if (item == nullptr) continue;
        if (i < slots.size())
            item->SetItem(SpriteHandler::PictureOf(slots[i].itemId), slots[i].isNew);
        else
            item->ResetItem();
    }
    // Has to be cleared on every opening; left set from the last close, it would make OnBackClick
    // return at once and the popup could not be closed by it.
    isClicked = false;
    ShowView();
}

// The back key and the button both arrive here, so the flag is set before hiding starts and a
// second press does not start another hide.
void SourceDiscoveryView::OnBackClick() {
    if (isClicked) return;
    isClicked = true;
    // The slots are emptied from the callback rather than here, which would blank the items as
    // soon as the button is pressed. The weak reference covers a view destroyed before the
    // callback runs.
    HideView([weak = engine::Weak<SourceDiscoveryView>(this)] {
        if (SourceDiscoveryView* view = weak.Get()) view->ResetContainedItemImage();
    });
}

void SourceDiscoveryView::ResetContainedItemImage() {
    for (const engine::Weak<DiscoveredSpawnItem>& entry : _discoveredSpawnItems)
        if (DiscoveredSpawnItem* item = entry.Get()) item->ResetItem();
}

SourceDiscoveryView& SourceDiscoveryView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("SourceDiscoveryView", canvas);
    SourceDiscoveryView& view = root.AddComponent<SourceDiscoveryView>();
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 520.0f});
    PopupBuilder::Label(panel, "Title", "New source!", {0.0f, 215.0f}, {400.0f, 60.0f}, 38.0f).bold = true;

    engine::GameObject& picture = engine::GameObject::Create("SourceImage", &panel);
    engine::RectTransform& pictureRect = picture.AddComponent<engine::RectTransform>();
    pictureRect.SetPointAnchors({0.5f, 0.5f}, {130.0f, 130.0f});
    pictureRect.SetAnchoredPosition({0.0f, 105.0f});
    engine::Image& image = picture.AddComponent<engine::Image>();
    image.raycastTarget = false;
    view._discoveredSourceImage = &image;
    // The text starts empty because SetView writes the name on each opening.
    view._discoveredSourceNameText =
        &PopupBuilder::Label(panel, "Name", "", {0.0f, 15.0f}, {400.0f, 44.0f}, 30.0f);
    PopupBuilder::Label(panel, "Makes", "It makes", {0.0f, -30.0f}, {400.0f, 34.0f}, 24.0f);

    engine::GameObject& items = engine::GameObject::Create("Items", &panel);
    engine::RectTransform& itemsRect = items.AddComponent<engine::RectTransform>();
    itemsRect.SetPointAnchors({0.5f, 0.5f}, {420.0f, 100.0f});
    itemsRect.SetAnchoredPosition({0.0f, -95.0f});
    for (int i = 0; i < maxShowItem; ++i) {
        engine::GameObject& slot = engine::GameObject::Create("Item" + std::to_string(i), &items);
        engine::RectTransform& rect = slot.AddComponent<engine::RectTransform>();
        rect.SetPointAnchors({0.5f, 0.5f}, {92.0f, 92.0f});
        // Centres the row for four slots: x is -157.5, -52.5, 52.5 and 157.5. Slots 92 wide at a
        // step of 105 leave gaps of 13, and the outer edges at 203.5 stay inside the 420 wide
        // parent. A different maxShowItem needs a new start offset.
        rect.SetAnchoredPosition({-157.5f + 105.0f * static_cast<float>(i), 0.0f});
        engine::Image& picture = slot.AddComponent<engine::Image>();
        picture.raycastTarget = false;
        DiscoveredSpawnItem& item = slot.AddComponent<DiscoveredSpawnItem>();
        item._itemImage = &picture;
        engine::GameObject& tag = PopupBuilder::AnchoredPanel(slot, "New", {0.55f, 0.75f}, {1.05f, 1.0f},
                                                              engine::Color(0.90f, 0.25f, 0.25f, 1.0f));
        tag.GetComponent<engine::Image>()->raycastTarget = false;
        PopupBuilder::AnchoredLabel(tag, "Label", "NEW", {0, 0}, {1, 1}, 14.0f, engine::Color::White());
        // The tag is a child of the slot, so hiding the slot hides it too; its image is kept
        // because SetItem and ResetItem reach the tag's object through it.
        item._newTag = tag.GetComponent<engine::Image>();
        // Tag and slot start in the state ResetItem leaves, so an unfilled slot shows nothing
        // until SetItem activates it.
        tag.SetActive(false);
        slot.SetActive(false);
        // Added in creation order, so index i is the i-th slot from the left, which SetView relies
        // on to keep the items in order.
        view._discoveredSpawnItems.emplace_back(&item);
    }
    // The button's handler holds the view weakly, so a click after the view is gone does nothing.
    engine::Weak<SourceDiscoveryView> weak(&view);
    PopupBuilder::LabelledButton(panel, "CloseButton", "Nice!", {0.0f, -200.0f}, {200.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (SourceDiscoveryView* target = weak.Get()) target->OnBackClick();
                                 });
    return view;
}

}  // namespace game
