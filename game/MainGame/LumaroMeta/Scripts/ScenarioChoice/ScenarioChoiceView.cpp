/*
 * Fills and runs the list of episode cards and the row of characters above it. Template builds the
 * panel inactive with a single template card, Init adds one card and one character item for each
 * catalog entry, and ShowView refreshes both from the catalog before the list appears. slotList
 * keeps the same order as the cards on screen, with the template card last, so an index from 0
 * picks both a catalog entry and its card. ShowView and HideView work as a pair: one hides the
 * home and the top bar and registers for scenario loads, the other undoes both.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// Gives 0 while there is no manager or no catalog, which leaves the loops over catalog entries
// with nothing to do.
int ScenarioChoiceView::SlotCount() const {
    LumaroManager* manager = LumaroManager::Instance();
    game::ScenarioCatalogHandler* catalog = manager == nullptr ? nullptr : manager->ScenarioCatalogHandler();
    return catalog == nullptr ? 0 : catalog->TotalScenariosAvailable();
}

// May run again after the catalog changes: only the missing cards are made, then each card in
// front of the template card is bound anew, since cards inserted at the front shift the indices of
// the older ones.
void ScenarioChoiceView::Init() {
    const int total = SlotCount();
    // Cards destroyed since the last call must go first, or they would count as present below and
    // too few would be made.
    slotList.erase(
        std::remove_if(slotList.begin(), slotList.end(),
                       [](const engine::Weak<ScenarioChoiceSlot>& slot) { return slot.Get() == nullptr; }),
        slotList.end());
    engine::RectTransform* parent = slotParent.Get();
    if (slotList.empty() || parent == nullptr) return;
    // Each copy is built as the template card was: a live copy would keep
    // pointing at the template's own parts.
    const int missing = total - static_cast<int>(slotList.size()) + 1;
    // The + 1 leaves room for the template card. With 5 entries and only the template, 5 - 1 + 1
    // makes 5 cards, 6 in the list; a second call gives 5 - 6 + 1 = 0. A smaller catalog gives a
    // negative number and makes none.
    for (int i = 0; i < missing; ++i) {
        ScenarioChoiceSlot& copy = ScenarioChoiceSlot::Template(parent->gameObject());
        // First among the siblings and first in slotList: both must change together, because
        // PlaceSlots stacks by sibling order while ShowSlot looks up by list index.
        copy.gameObject().SetAsFirstSibling();
        slotList.insert(slotList.begin(), &copy);
    }
    engine::Weak<ScenarioChoiceView> weak(this);
    for (int i = 0; i < total && i < static_cast<int>(slotList.size()); ++i)
        if (ScenarioChoiceSlot* slot = slotList[i].Get()) {
            slot->gameObject().SetName("ScenarioChoiceSlot" + std::to_string(i + 1));  // one path per episode
            // The callback holds the view weakly, so a card that outlives the view does nothing
            // here.
            slot->Init(i, [weak] {
                if (ScenarioChoiceView* view = weak.Get()) view->HideView();
            });
        }
    PlaceSlots();
    MakeCharacterItems(total);
}

// Appends items from the current count up to total, so a repeated Init keeps the existing ones
// where they are. Surplus items after the catalog shrinks are not removed; ShowView switches them
// off.
void ScenarioChoiceView::MakeCharacterItems(int total) {
    engine::RectTransform* parent = characterParent.Get();
    if (parent == nullptr) return;
    engine::Weak<ScenarioChoiceView> weak(this);
    for (int i = static_cast<int>(characterItems.size()); i < total; ++i) {
        ScenarioChoiceCharacterItem& item = ScenarioChoiceCharacterItem::Template(parent->gameObject());
        item.gameObject().SetName("CharacterItem" + std::to_string(i + 1));
        constexpr float kStep = ScenarioChoiceCharacterItem::kWidth + kSpacing;
        // The x is the item's middle: one gap, half a width, then one width and gap for each item
        // before it.
        item.GetRectTransform()->SetAnchoredPosition(
            {kSpacing + ScenarioChoiceCharacterItem::kWidth / 2 + kStep * static_cast<float>(i), 0.0f});
        item.Init(i, [weak](int index) {
            if (ScenarioChoiceView* view = weak.Get()) view->ShowSlot(index);
        });
        characterItems.emplace_back(&item);
    }
    // One gap in front and one after each item, so the row ends with a margin and the scroll range
    // covers the last item.
    parent->SetSizeDelta(
        {kSpacing + (ScenarioChoiceCharacterItem::kWidth + kSpacing) * static_cast<float>(total),
         parent->sizeDelta().y});
}

// Does nothing for an index outside slotList, a destroyed card or a list without its scroll
// component.
void ScenarioChoiceView::ShowSlot(int slotIndex) {
    engine::RectTransform* content = slotParent.Get();
    ScenarioChoiceSlot* slot =
        slotIndex >= 0 && slotIndex < static_cast<int>(slotList.size()) ? slotList[slotIndex].Get() : nullptr;
    engine::GameObject* list = content == nullptr ? nullptr : content->gameObject().parent();
    engine::ScrollRect* scroll = list == nullptr ? nullptr : list->GetComponent<engine::ScrollRect>();
    if (slot == nullptr || scroll == nullptr) return;
    // The card's top at the top of the list, as far as the list goes.
    const float range = scroll->ContentBounds().height - scroll->ViewBounds().height;
    // The content fits in the view, so there is nothing to scroll, and the division below needs a
    // range above zero.
    if (range <= 0.0f) return;
    const float top = -slot->GetComponent<engine::RectTransform>()->anchoredPosition().y - kSpacing;
    // Position 1 is the top of the list and 0 the bottom. A card at y -212 has top 212 - 12 = 200;
    // with a range of 400 that gives 1 - 200 / 400 = 0.5. The clamp stops the last cards from
    // asking for more than the end.
    scroll->SetVerticalNormalizedPosition(std::clamp(1.0f - top / range, 0.0f, 1.0f));
}

void ScenarioChoiceView::PlaceSlots() {
    engine::RectTransform* parent = slotParent.Get();
    if (parent == nullptr) return;
    float top = kSpacing;
    for (engine::GameObject* child : parent->gameObject().Children()) {
        engine::RectTransform* rect = child->GetComponent<engine::RectTransform>();
        if (rect == nullptr) continue;
        // y grows upwards, so cards further down get more negative values. With heights of 150 the
        // first sits at -12 and the second at -(12 + 150 + 12) = -174.
        rect->SetAnchoredPosition({0.0f, -top});
        top += rect->sizeDelta().y + kSpacing;
    }
    // top already includes the gap below the last card, so it serves as the content's full height;
    // the width is kept.
    parent->SetSizeDelta({parent->sizeDelta().x, top});
}

void ScenarioChoiceView::ShowView() {
    LumaroManager* manager = LumaroManager::Instance();
    if (manager != nullptr) {
        // Made once and kept, because HideView has to deregister the same shared object that was
        // registered here.
        if (hideOnLoad_ == nullptr) {
            engine::Weak<ScenarioChoiceView> weak(this);
            hideOnLoad_ = std::make_shared<std::function<void()>>([weak] {
                // The active check matters: HideView also brings back the home and the top bar,
                // which must not happen when a load begins with the list already closed.
                if (ScenarioChoiceView* view = weak.Get(); view != nullptr && view->IsActive())
                    view->HideView();
            });
        }
        manager->RegisterOnScenarioLoad(hideOnLoad_);
    }
    if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>()) home->HideView();
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->HideView();
    const int total = SlotCount();
    // Stops at the catalog's count, so the template card keeps its own text, and at the list's
    // size, in case the catalog has grown since Init.
    for (int i = 0; i < total && i < static_cast<int>(slotList.size()); ++i)
        if (ScenarioChoiceSlot* slot = slotList[i].Get()) slot->SetSlotView();
    game::ScenarioCatalogHandler* catalog = manager == nullptr ? nullptr : manager->ScenarioCatalogHandler();
    for (int i = 0; i < static_cast<int>(characterItems.size()); ++i) {
        ScenarioChoiceCharacterItem* item = characterItems[i].Get();
        if (item == nullptr) continue;
        // Scenario numbers start at 1 while the items count from 0. HasScenario is asked before
        // the data pointer is dereferenced below.
        const bool listed = catalog != nullptr && i < total && catalog->HasScenario(i + 1);
        item->gameObject().SetActive(listed);
        if (listed) item->SetSlotData(*catalog->GetScenarioData(i + 1));
    }
    BaseView::ShowView();
}

void ScenarioChoiceView::HideView(std::function<void()> onHidden) {
    if (LumaroManager* manager = LumaroManager::Instance(); manager != nullptr && hideOnLoad_ != nullptr)
        manager->DeregisterOnScenarioLoad(hideOnLoad_);
    if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>()) home->ShowView();
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->ShowView();
    BaseView::HideView(std::move(onHidden));
}

void ScenarioChoiceView::OnHomeButtonClick() {
    HideView();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

ScenarioChoiceView& ScenarioChoiceView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::AnchoredPanel(canvas, "ScenarioChoiceView", {0, 0}, {1, 1},
                                                           engine::Color(0.93f, 0.88f, 0.76f, 1.0f));
    // Inactive before the view component is added, so the list stays hidden until ShowView.
    root.SetActive(false);
    ScenarioChoiceView& view = root.AddComponent<ScenarioChoiceView>();
    engine::Weak<ScenarioChoiceView> weak(&view);
    PopupBuilder::AnchoredLabel(root, "Title", kTitle, {0.05f, 0.90f}, {0.95f, 0.97f}, 44.0f).bold = true;
    engine::Button& home = PopupBuilder::AnchoredButton(root, "HomeButton", "Home", {0.30f, 0.025f},
                                                        {0.70f, 0.095f}, PopupBuilder::kButtonColour);
    home.onClick.AddListener(&view, [weak] {
        if (ScenarioChoiceView* target = weak.Get()) target->OnHomeButtonClick();
    });

    // The episodes' characters in a row under the title; a tap brings that episode's card into view.
    engine::GameObject& characters = PopupBuilder::AnchoredPanel(
        root, "Characters", {0.03f, 0.765f}, {0.97f, 0.89f}, engine::Color(1, 1, 1, 0.15f));
    characters.AddComponent<engine::RectMask2D>();
    engine::GameObject& row = engine::GameObject::Create("Content", &characters);
    engine::RectTransform& rowRect = row.AddComponent<engine::RectTransform>();
    rowRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    // Anchored and pivoted at the left edge, so the width set in MakeCharacterItems extends the
    // row to the right.
    rowRect.SetPivot({0.0f, 0.5f});
    rowRect.SetSizeDelta({0.0f, ScenarioChoiceCharacterItem::kHeight});
    engine::ScrollRect& rowScroll = characters.AddComponent<engine::ScrollRect>();
    rowScroll.vertical = false;
    rowScroll.movementType = engine::ScrollRect::MovementType::Clamped;
    rowScroll.viewport = characters.GetComponent<engine::RectTransform>();
    rowScroll.content = &rowRect;
    view.characterParent = &rowRect;

    engine::GameObject& list = PopupBuilder::AnchoredPanel(root, "List", {0.03f, 0.12f}, {0.97f, 0.75f},
                                                           engine::Color(1, 1, 1, 0.15f));
    list.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = engine::GameObject::Create("Content", &list);
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // Stretched across the list and pivoted at its top edge, so a greater height extends the
    // content downwards and the cards' offsets from the top stay valid.
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, ScenarioChoiceSlot::kHeight + 2 * kSpacing});
    engine::ScrollRect& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    scroll.viewport = list.GetComponent<engine::RectTransform>();
    scroll.content = &contentRect;
    view.slotParent = &contentRect;
    // Init returns early on an empty slotList, so this first card has to be there before it is
    // called.
    view.slotList.emplace_back(&ScenarioChoiceSlot::Template(content));
    view.PlaceSlots();
    return view;
}

}  // namespace game
