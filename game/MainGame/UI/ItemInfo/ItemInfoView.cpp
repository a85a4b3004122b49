/*
 * Fills and shows the item popup: a grid with the item's category, a row of related items below,
 * and a frame around the chosen entry. Template builds a fixed pool of holders once, and
 * SetItemData resets them all and fills as many as it needs, so surplus entries are logged and
 * dropped. FillGrid leaves the target of the grid's scroll in scrollValue, which the Scroll
 * coroutine reads after the view is shown. A tap on a row item closes the view and passes on a
 * callback that runs once it is hidden.
 */
#include "game/MainGame/UI/ItemInfo/ItemInfoView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/CategoryDataSO.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {
namespace {

engine::SpritePtr ItemSprite(const std::string& itemId) {
    return SpriteHandler::PictureOf(itemId);
}

constexpr float kCell = 80.0f;  // a holder's side, canvas units
constexpr float kGap = 10.0f;
const engine::Color kHolderColour{0.93f, 0.86f, 0.70f, 1.0f};
const engine::Color kFrameColour{0.95f, 0.62f, 0.20f, 1.0f};

// The inset is taken off each side: in an 80-unit holder an inset of 6 leaves a picture of 68, and
// 14 leaves 52. The picture takes no taps, so they reach the object beneath it.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, float inset) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetStretch({inset, inset}, {-inset, -inset});
    engine::Image& image = object.AddComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

/// A scroll view of the given place in the panel, clipping its content: a
/// column growing down from the top, or a row growing right from the left.
engine::ScrollRect& ScrollArea(engine::GameObject& panel, const std::string& name, engine::Vector2 at,
                               engine::Vector2 size, bool vertical) {
    engine::GameObject& area = engine::GameObject::Create(name, &panel);
    engine::RectTransform& rect = area.AddComponent<engine::RectTransform>();
    rect.SetPointAnchors({0.5f, 0.5f}, size);
    rect.SetAnchoredPosition(at);
    area.AddComponent<engine::Image>().color = engine::Color(1.0f, 1.0f, 1.0f, 0.35f);
    area.AddComponent<engine::RectMask2D>();
    engine::ScrollRect& scroll = area.AddComponent<engine::ScrollRect>();
    scroll.horizontal = !vertical;
    scroll.vertical = vertical;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    // The area is its own viewport, so the rect that clips the content is also the one the
    // scrolling is measured against.
    scroll.viewport = &rect;
    engine::GameObject& content = engine::GameObject::Create("Content", &area);
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    // A column is pinned to the top edge over the full width, a row to the left edge over the full
    // height. The free direction has both anchors on one edge, which lets the content outgrow the
    // view.
    contentRect.SetAnchors(vertical ? engine::Vector2{0.0f, 1.0f} : engine::Vector2{0.0f, 0.0f},
                           vertical ? engine::Vector2{1.0f, 1.0f} : engine::Vector2{0.0f, 1.0f});
    // The pivot sits on the pinned edge, so when the fitter makes the content longer, it grows
    // away from that edge and the first holder stays put.
    contentRect.SetPivot(vertical ? engine::Vector2{0.5f, 1.0f} : engine::Vector2{0.0f, 0.5f});
    contentRect.SetSizeDelta({0.0f, 0.0f});  // the view's width (or height); its fitter sets the other
    scroll.content = &contentRect;
    return scroll;
}

/// The small arrow on a holder's right edge that leads to the next one.
engine::GameObject& Arrow(engine::GameObject& holder) {
    engine::GameObject& arrow = engine::GameObject::Create("NextArrow", &holder);
    engine::RectTransform& rect = arrow.AddComponent<engine::RectTransform>();
    // Anchored to the middle of the right edge, then moved 2 units outward, towards the 10-unit
    // gap before the next holder.
    rect.SetPointAnchors({1.0f, 0.5f}, {14.0f, 22.0f});
    rect.SetAnchoredPosition({2.0f, 0.0f});
    arrow.AddComponent<engine::Image>().color = kFrameColour;
    arrow.GetComponent<engine::Image>()->raycastTarget = false;
    return arrow;
}

// Builds one entry with all its states in place and hidden, so filling the popup later creates no
// objects. Every part that DiscoveryInfoHolder switches must be assigned here, because it silently
// skips an empty field.
DiscoveryInfoHolder& GridHolder(engine::GameObject& content, int index) {
    engine::GameObject& object = engine::GameObject::Create("Entry" + std::to_string(index), &content);
    object.AddComponent<engine::RectTransform>();
    engine::Image& base = object.AddComponent<engine::Image>();
    base.color = kHolderColour;
    // Grid entries are not buttons: background, picture, lock and arrow all let taps through, and
    // only the claim button has a click handler.
    base.raycastTarget = false;
    DiscoveryInfoHolder& holder = object.AddComponent<DiscoveryInfoHolder>();
    holder._baseImage = &base;
    holder._itemImage = &Picture(object, "Item", 6.0f);
    engine::GameObject& lock = PopupBuilder::AnchoredPanel(object, "Lock", {0.0f, 0.0f}, {1.0f, 1.0f},
                                                           engine::Color(0.30f, 0.26f, 0.24f, 0.75f));
    lock.GetComponent<engine::Image>()->raycastTarget = false;
    PopupBuilder::AnchoredLabel(lock, "Label", "?", {0, 0}, {1, 1}, 34.0f, engine::Color::White()).bold =
        true;
    holder._lockMask = &lock;
    engine::GameObject& arrow = Arrow(object);
    holder._nextArrowGO = &arrow;
    holder._arrowImage = arrow.GetComponent<engine::Image>();
    // The discovery reward's parts, shown only while a reward waits.
    engine::GameObject& gift = engine::GameObject::Create("Giftbox", &object);
    gift.AddComponent<engine::RectTransform>().SetStretch();
    holder.giftboxParent = &gift;
    holder.giftBoxEffect = &gift.AddComponent<BoxEffect>();
    engine::Image& reward = Picture(gift, "Reward", 14.0f);
    // Reward, count and claim are each switched off as well as their gift box, because
    // SetRewardState switches these three while the box has its own switch in SetDiscoveryData and
    // ResetHolder.
    reward.gameObject().SetActive(false);
    holder._rewardImage = &reward;
    engine::Text& count = PopupBuilder::AnchoredLabel(gift, "Count", "", {0.0f, 0.0f}, {1.0f, 0.3f}, 18.0f);
    count.gameObject().SetActive(false);
    holder._rewardCountText = &count;
    engine::Button& claim = PopupBuilder::AnchoredButton(gift, "Claim", "Claim", {0.1f, 0.7f}, {0.9f, 1.0f},
                                                         PopupBuilder::kButtonColour);
    // The handler holds the holder weakly, so a press after the holder is gone does nothing.
    claim.onClick.AddListener(&claim, [weak = engine::Weak<DiscoveryInfoHolder>(&holder)] {
        if (DiscoveryInfoHolder* target = weak.Get()) target->OnRewardClaimButton();
    });
    claim.gameObject().SetActive(false);
    holder._claimButton = &claim;
    gift.SetActive(false);
    object.SetActive(false);
    return holder;
}

// Unlike a grid entry, this holder is a button as a whole, so its background keeps taking taps.
SimpleInfoHolder& BottomHolder(engine::GameObject& content, int index) {
    engine::GameObject& object = engine::GameObject::Create("Item" + std::to_string(index), &content);
    // The size is set here because the row's layout group does not control its children's size. In
    // the grid, the cell size does this instead.
    object.AddComponent<engine::RectTransform>().SetSizeDelta({kCell, kCell});
    object.AddComponent<engine::Image>().color = kHolderColour;
    SimpleInfoHolder& holder = object.AddComponent<SimpleInfoHolder>();
    holder._itemImage = &Picture(object, "Picture", 6.0f);
    holder._nextArrowGO = &Arrow(object);
    holder._nextArrowGO.Get()->SetActive(false);  // the bottom row is a list, not a chain
    engine::Button& button = object.AddComponent<engine::Button>();
    button.onClick.AddListener(&button, [weak = engine::Weak<SimpleInfoHolder>(&holder)] {
        if (SimpleInfoHolder* target = weak.Get()) target->OnClick();
    });
    object.SetActive(false);
    return holder;
}

}  // namespace

// Gives the vertical scroll position for an entry, where 1 is the top. With five to a row, index 7
// of 12 is in row 1 of 12 / 5 + 1 = 3, which gives 1 - 1/3 = 0.67. Indexes 0 to 4 give 1. For an
// index below count, row stays below rows, so the result is above 0, and the added 1 keeps the
// divisor from being 0.
float ItemInfoView::ScrollValueOf(int index, int count) {
    // The rows are whole numbers; their quotient is not, or the grid would never leave the top.
    const int row = index / kPerRow;
    const int rows = count / kPerRow + 1;
    return std::abs(1.0f - static_cast<float>(row) / static_cast<float>(rows));
}

// The order matters: reset all holders, fill them, show the view, then scroll. Safe to call again
// while the view is open, since nothing from the earlier filling is left in the holders.
void ItemInfoView::SetItemData(const BaseItemDataSO& itemData, const std::vector<std::string>& bottomItems,
                               const std::string& bottomText, bool keepItemUnlocked) {
    engine::Log::Info("SetItemInfo " + itemData.ItemId());
    BoardItemDataHandler* items = BoardItemDataHandler::Instance();
    // The stored item is the one the handler returns for this id, not the argument, and is null
    // without a handler.
    _currentItemDataSo = items != nullptr ? items->GetBaseItemDataSO(itemData.ItemId()) : nullptr;
    _keepSelectedItemUnlocked = keepItemUnlocked;
    // Every holder is reset, not just those used last time, so a short category after a long one
    // leaves no old entries behind.
    for (const engine::Weak<DiscoveryInfoHolder>& entry : _discoveryItems)
        if (DiscoveryInfoHolder* holder = entry.Get()) holder->ResetHolder();
    for (const engine::Weak<SimpleInfoHolder>& entry : _simpleItems)
        if (SimpleInfoHolder* holder = entry.Get()) holder->ResetHolder();

    const CategoryDataSO* category =
        items != nullptr ? items->GetCategoryDataSOByCategoryId(itemData.CategoryId()) : nullptr;
    // An unknown category shows its raw id as the header.
    if (engine::Text* header = _headerText.Get())
        header->SetText(category != nullptr ? category->categoryName : itemData.CategoryId());
    if (engine::Text* caption = _bottomText.Get()) caption->SetText(bottomText);
    if (engine::Text* level = _levelText.Get()) level->SetText("Level " + std::to_string(itemData.level));
    if (engine::Image* picture = _itemImage.Get()) picture->SetSprite(ItemSprite(itemData.ItemId()));
    FillGrid(itemData);

    // The pool does not grow: eight items with six holders log this warning, and the last two are
    // left out.
    if (bottomItems.size() > _simpleItems.size())
        engine::Log::Warning("ItemInfoView: " + std::to_string(bottomItems.size()) + " items below " +
                             itemData.ItemId() + ", " + std::to_string(_simpleItems.size()) + " holders");
    engine::Weak<ItemInfoView> weak(this);
    for (size_t i = 0; i < bottomItems.size() && i < _simpleItems.size(); ++i) {
        SimpleInfoHolder* holder = _simpleItems[i].Get();
        if (holder == nullptr) continue;
        // The holder hands over what should happen next, and the view runs it only after it has
        // closed. The view is held weakly because the pooled holder keeps this callback.
        holder->Init(bottomItems[i], [weak](std::function<void()> reopen) {
            if (ItemInfoView* view = weak.Get()) view->HideView(std::move(reopen));
        });
    }
    // Filled again while open (a holder's reopening has closed it first): it stays open once.
    StackHandler* stack = StackHandler::Instance();
    if (stack == nullptr || !stack->IsInStack(*this)) ShowView();
    // Stops the scroll of an earlier filling, or two of them would pull the same scroll views
    // towards different places.
    StopAllCoroutines();
    // Comes after ShowView, as the coroutine is only started on an object that is active.
    if (gameObject().activeInHierarchy()) StartCoroutine(Scroll());
}

// Walks the category in its book order, one entry per holder. Without a book or a known category
// it returns at once, and the grid stays as the reset left it.
void ItemInfoView::FillGrid(const BaseItemDataSO& itemData) {
    const std::string& categoryId = itemData.CategoryId();
    DiscoveryHandler* book = DiscoveryHandler::Instance();
    const DiscoveryCategoryDataSO* entries =
        book != nullptr ? book->GetDiscoveryCategoryDataSO(categoryId) : nullptr;
    if (entries == nullptr) return;
    // The book cannot be null here, because the entries came from it. The record may be: then
    // nothing counts as discovered.
    const DiscoveryCategoryPlayerData* record = book->GetDiscoveryCategoryPlayerData(categoryId);
    const int count = static_cast<int>(entries->discoveryItemDataSOs.size());
    const int shown = std::min(count, static_cast<int>(_discoveryItems.size()));
    if (count > shown)
        engine::Log::Warning("ItemInfoView: category " + categoryId + " has " + std::to_string(count) +
                             " entries, the grid " + std::to_string(shown) + " holders");
    for (int i = 0; i < shown; ++i) {
        DiscoveryInfoHolder* holder = _discoveryItems[i].Get();
        if (holder == nullptr) continue;
        const std::string& entryId = entries->discoveryItemDataSOs[i].itemId.stringId;
        const bool isShownItem = entryId == itemData.ItemId();
        // The chosen item can be shown unlocked without being in the record. The flag opens that
        // one entry for this filling and does not change the record.
        const bool unlocked = (record != nullptr && record->IsItemDiscover(entryId)) ||
                              (_keepSelectedItemUnlocked && isShownItem);
        // SetLockImage may show the item picture here because the reset has just cleared any
        // reward state.
        holder->SetLockImage(!unlocked);
        if (isShownItem) {
            SelectHolder(*holder);
            scrollValue = ScrollValueOf(i, count);
        }
        // Locked entries are initialised too, so they take their place in the chain with the lock
        // over them.
        holder->Init(ItemSprite(entryId));
    }
    // The grid ends at its last filled holder: nothing follows it.
    if (shown > 0)
        if (DiscoveryInfoHolder* last = _discoveryItems[shown - 1].Get()) last->SetNextArrowActive(false);
}

// One frame serves the whole grid and moves into the chosen holder, so choosing another entry
// needs no clearing of the last one.
void ItemInfoView::SelectHolder(DiscoveryInfoHolder& holder) {
    engine::GameObject* frame = selectionTransform.Get();
    if (frame == nullptr) return;
    frame->SetActive(true);
    frame->SetParent(&holder.gameObject(), false);
    // As first child it comes before the item picture, the lock and the gift box, so it does not
    // cover them.
    frame->SetAsFirstSibling();
    if (engine::RectTransform* rect = frame->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0.0f, 0.0f});
}

// Runs in two stages of kScrollSeconds each: first the grid moves to scrollValue, then the row
// returns to its left end. The scroll views are looked up again on every frame, since they may be
// gone after a wait.
engine::Routine ItemInfoView::Scroll() {
    engine::ScrollRect* grid = itemScrollRect.Get();
    const float gridFrom = grid != nullptr ? grid->verticalNormalizedPosition() : 0.0f;
    for (float t = 0.0f; t < kScrollSeconds;) {
        // Time is added before the position is set, and the share is capped at 1, so the last step
        // lands exactly on the target however long the frame was. From 1.0 to 0.6, half the time
        // gives 0.8.
        t += engine::Time::DeltaTime();
        if (engine::ScrollRect* scroll = itemScrollRect.Get())
            scroll->SetVerticalNormalizedPosition(gridFrom + (scrollValue - gridFrom) *
                                                                 std::min(t / kScrollSeconds, 1.0f));
        co_await engine::NextFrame();
    }
    engine::ScrollRect* row = sourceScrollRect.Get();
    const float rowFrom = row != nullptr ? row->horizontalNormalizedPosition() : 0.0f;
    for (float t = 0.0f; t < kScrollSeconds;) {
        t += engine::Time::DeltaTime();
        // The target is 0, the left end, so the start value only has to shrink: from 0.5, half the
        // time gives 0.25.
        if (engine::ScrollRect* scroll = sourceScrollRect.Get())
            scroll->SetHorizontalNormalizedPosition(rowFrom * (1.0f - std::min(t / kScrollSeconds, 1.0f)));
        co_await engine::NextFrame();
    }
}

// A view that is not in the stack is already closed. The call then ends here, and the given
// callback is not run.
void ItemInfoView::HideView(std::function<void()> onHideComplete) {
    StackHandler* stack = StackHandler::Instance();
    if (stack == nullptr || !stack->IsInStack(*this)) return;
    BaseView::HideView(std::move(onHideComplete));
}

// Null when the popup was built without row holders or when the first one is gone.
SimpleInfoHolder* ItemInfoView::GetSourceInfoHolder() const {
    return _simpleItems.empty() ? nullptr : _simpleItems.front().Get();
}

// Builds the popup from top to bottom: header, level, picture, grid, row and close button.
// Positions are measured from the panel's centre, so in a height of 680 they run from 340 down to
// -340. The layout's two counts fix how many holders there will ever be.
ItemInfoView& ItemInfoView::Template(engine::GameObject& canvas, const ItemInfoLayout& layout) {
    engine::GameObject& root = PopupBuilder::Root("ItemInfoView", canvas);
    ItemInfoView& view = root.AddComponent<ItemInfoView>();
    PopupBuilder::Animate(root, view);
    // Below the board's back button, which stands over the popups' canvas.
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 680.0f});
    panel.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -40.0f});
    engine::Text& header = PopupBuilder::Label(panel, "Header", "", {0.0f, 295.0f}, {440.0f, 56.0f}, 36.0f);
    header.bold = true;
    view._headerText = &header;
    view._levelText = &PopupBuilder::Label(panel, "Level", "", {0.0f, 255.0f}, {300.0f, 36.0f}, 24.0f);
    engine::GameObject& shown = engine::GameObject::Create("ItemImage", &panel);
    engine::RectTransform& shownRect = shown.AddComponent<engine::RectTransform>();
    shownRect.SetPointAnchors({0.5f, 0.5f}, {100.0f, 100.0f});
    shownRect.SetAnchoredPosition({0.0f, 185.0f});
    view._itemImage = &shown.AddComponent<engine::Image>();
    view._itemImage.Get()->raycastTarget = false;

    // Five cells of 80, four gaps of 10 and 12 on either side make 464, which fits the width of
    // 470. Two rows take 10 + 80 + 10 + 80 + 10 = 190 of the 210 in height, so a third row has to
    // be scrolled to.
    engine::ScrollRect& grid = ScrollArea(panel, "Grid", {0.0f, 10.0f}, {470.0f, 210.0f}, true);
    engine::GameObject& gridContent = grid.content.Get()->gameObject();
    engine::GridLayoutGroup& cells = gridContent.AddComponent<engine::GridLayoutGroup>();
    cells.SetCellSize({kCell, kCell});
    cells.SetSpacing({kGap, kGap});
    cells.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    cells.SetConstraintCount(kPerRow);
    cells.SetPadding({12, 12, 10, 10});
    // The content's height follows its rows, which is what gives the scroll view something to
    // scroll.
    gridContent.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    view.itemScrollRect = &grid;
    for (int i = 0; i < layout.gridHolderCount; ++i)
        view._discoveryItems.emplace_back(&GridHolder(gridContent, i));
    engine::GameObject& frame = engine::GameObject::Create("Selection", &gridContent);
    // Reaches 5 units past its parent on each side, so around an 80-unit holder it measures 90 and
    // shows as a border.
    frame.AddComponent<engine::RectTransform>().SetStretch({-5.0f, -5.0f}, {5.0f, 5.0f});
    engine::Image& frameImage = frame.AddComponent<engine::Image>();
    frameImage.color = kFrameColour;
    frameImage.raycastTarget = false;
    // Until the first selection the frame is a child of the grid's content, where it would
    // otherwise take up a cell of its own.
    frame.AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    frame.SetActive(false);
    view.selectionTransform = &frame;

    view._bottomText = &PopupBuilder::Label(panel, "BottomText", "", {0.0f, -125.0f}, {440.0f, 36.0f}, 26.0f);
    // The height is used up exactly: 15 + 80 + 15 = 110. Six holders need 6 * 80 + 5 * 10 + 24 =
    // 554 in width, more than the 470 shown, so a full row scrolls.
    engine::ScrollRect& row = ScrollArea(panel, "Row", {0.0f, -200.0f}, {470.0f, 110.0f}, false);
    engine::GameObject& rowContent = row.content.Get()->gameObject();
    engine::HorizontalLayoutGroup& line = rowContent.AddComponent<engine::HorizontalLayoutGroup>();
    line.SetSpacing(kGap);
    line.SetPadding({12, 12, 15, 15});
    line.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // With stretching and size control off, each holder keeps the size BottomHolder gave it, and a
    // short row stays together at the left.
    line.SetChildForceExpandWidth(false);
    line.SetChildForceExpandHeight(false);
    line.SetChildControlWidth(false);
    line.SetChildControlHeight(false);
    rowContent.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    view.sourceScrollRect = &row;
    for (int i = 0; i < layout.bottomHolderCount; ++i)
        view._simpleItems.emplace_back(&BottomHolder(rowContent, i));

    // The close handler holds the view weakly, as the holders' handlers do.
    engine::Weak<ItemInfoView> weak(&view);
    PopupBuilder::LabelledButton(panel, "CloseButton", "Close", {0.0f, -300.0f}, {220.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (ItemInfoView* target = weak.Get()) target->OnCloseClick();
                                 });
    return view;
}

}  // namespace game
