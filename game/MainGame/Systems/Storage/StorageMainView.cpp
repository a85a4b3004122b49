/*
 * Builds the storage popup in code and handles its opening, its closing and the slots added to it.
 * Template wires up the panel, the grid, both purchase buttons and the slot template; GenerateSlot
 * depends on that work, because it copies the template and finds the grid through the single-slot
 * button. An opening goes through the popup queue when there is one. The click handlers hold weak
 * references, so a press does nothing once its target is gone.
 */
#include "game/MainGame/Systems/Storage/StorageMainView.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Analytics/StorageSystemAnalyticsHandler.h"
#include "game/MainGame/DragAndDrop/MainStorageViewItemMover.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/ItemStorageOutAnimation.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UIManagement/LayoutRefresher.h"
#include "game/MainGame/UIManagement/QueueHandler.h"

namespace game {

void StorageMainView::ShowView() {
    // Reported on the request to open, so a visit that has to wait in the queue is counted at this
    // point too.
    StorageSystemAnalyticsHandler::StorageVisit(DataManager::ExperienceLevel());
    // Items taken out while the popup is open show their mark once it has hidden.
    RegisterOnHideComplete([] {
        if (ItemStorageOutAnimation* storageOut = CoreAnimationManager::StorageOut())
            storageOut->PlayStorageOutAnimation();
    });
    // A board without a popup queue (built on its own) opens the view at once.
    if (QueueHandler::Instance() == nullptr) {
        OnOpenResponseReceived();
        return;
    }
    ShowViewInQueue();
}

void StorageMainView::OnOpenResponseReceived() {
    // The base class must be named here: a plain ShowView call would come back to this class's own
    // version, which reports a visit and, without a queue, calls this method again without end.
    BaseView::ShowView();
}

void StorageMainView::OnClose() {
    // The weak reference turns the callback into a no-op if the view is destroyed before it runs.
    engine::Weak<StorageMainView> weak(this);
    HideView([weak] {
        StorageMainView* view = weak.Get();
        engine::RectTransform* content = view == nullptr ? nullptr : view->_content.Get();
        if (content != nullptr) content->SetAnchoredPosition({0.0f, 0.0f});
    });
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

// Adds the slot beside the single-slot button, under the same parent. Returns null when that
// button or its parent is gone, and also when the copy has no slot component, so callers must
// check the result.
MainStorageSlotView* StorageMainView::GenerateSlot(int slotIndex) {
    game::SlotPurchaseView* button = SlotPurchaseView();
    engine::GameObject* parent = button == nullptr ? nullptr : button->gameObject().parent();
    if (parent == nullptr) return nullptr;
    engine::GameObject& copy = engine::Instantiate(_prefabStorageSlotView, parent);
    MainStorageSlotView* slot = copy.GetComponent<MainStorageSlotView>();
    if (slot != nullptr) slot->Init(slotIndex);
    // Keeps the purchase button in the grid's last cell, after the new slot. With five slots
    // showing, the button is the sixth cell and starts the second row.
    button->transform().SetAsLastSibling();
    if (IsActive()) RefreshLayout();
    return slot;
}

namespace {

// A purchase button's price: the gem icon on its left, the amount beside it.
// Slots are bought with gems.
void PriceWithIcon(engine::Button& button) {
    engine::GameObject& object = button.gameObject();
    engine::GameObject& icon = engine::GameObject::Create("Icon", &object);
    engine::RectTransform& iconRect = icon.AddComponent<engine::RectTransform>();
    iconRect.SetAnchors({0.06f, 0.2f}, {0.44f, 0.8f});
    iconRect.SetSizeDelta({0.0f, 0.0f});
    engine::Image& image = icon.AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Get("Gem"));
    image.preserveAspect = true;
    image.raycastTarget = false;
    if (engine::GameObject* label = object.Find("Label")) {
        engine::RectTransform* rect = label->GetComponent<engine::RectTransform>();
        // The label starts at 0.42 of the width, just inside the icon area's right edge at 0.44.
        // On the pack button, 180 wide, that is 75.6 against 79.2, an overlap of 3.6 units between
        // the two rects.
        rect->SetAnchors({0.42f, 0.0f}, {0.96f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
}

}  // namespace

// Builds the whole popup under the canvas and returns its view with the references filled in. Each
// component is added before the view or a click handler takes a reference to it.
StorageMainView& StorageMainView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("StorageMainView", canvas);
    // Over the board's screen buttons (home, gifts), under the toasts.
    engine::Canvas& layer = root.AddComponent<engine::Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = 30;
    // The canvas added above is separate from the one it hangs under, so it gets a raycaster of
    // its own for pointer input.
    root.AddComponent<engine::GraphicRaycaster>();
    StorageMainView& view = root.AddComponent<StorageMainView>();
    PopupBuilder::Animate(root, view);
    // Must be set before the first GenerateSlot call, which copies it.
    view._prefabStorageSlotView = MainStorageSlotView::MakeTemplate();
    engine::Weak<StorageMainView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 760.0f});
    PopupBuilder::Label(panel, "Title", "Storage", {0.0f, 330.0f}, {380.0f, 60.0f}, 38.0f).bold = true;
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {215.0f, 345.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (StorageMainView* target = weak.Get()) target->OnClose();
                                 });

    engine::GameObject& content = engine::GameObject::Create("Content", &panel);
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    contentRect.SetSizeDelta({460.0f, 540.0f});
    contentRect.SetAnchoredPosition({0.0f, 30.0f});
    // The list's own surface takes the drags; its slots are found under the pointer.
    content.AddComponent<engine::Image>().color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    engine::GridLayoutGroup& grid = content.AddComponent<engine::GridLayoutGroup>();
    // Five columns of 84 with four gaps of 8 take 452 of the content's 460 width. Five rows also
    // take 452 and fit in its 540 height, but six take 544, so 25 cells fit inside, the purchase
    // button among them when it shows.
    grid.SetCellSize({84.0f, 84.0f});
    grid.SetSpacing({8.0f, 8.0f});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(5);
    content.AddComponent<MainStorageViewItemMover>();
    view._content = &contentRect;
    // The grid places the slots when the popup opens and when a slot is bought, then rests.
    LayoutRefresher& refresher = root.AddComponent<LayoutRefresher>();
    refresher._uiElements = {engine::Weak<engine::Behaviour>(&grid)};
    view.layoutRefresher = &refresher;

    // A child of the content, so the grid places it like a slot and its size matches the cell
    // size. It is made without a click handler because the handler needs the view component, which
    // can only be added once the button exists. The "0" stands until UpdatePriceText is called.
    engine::Button& single = PopupBuilder::LabelledButton(content, "SlotPurchaseView", "0", {0.0f, 0.0f},
                                                          {84.0f, 84.0f}, PopupBuilder::kButtonColour, {});
    PriceWithIcon(single);
    game::SlotPurchaseView& singleView = single.gameObject().AddComponent<game::SlotPurchaseView>();
    // The button's text child must be named Label: this lookup and PriceWithIcon both find it by
    // that name.
    singleView.priceText = single.gameObject().Find("Label")->GetComponent<engine::Text>();
    engine::Weak<game::SlotPurchaseView> weakSingle(&singleView);
    single.onClick.AddListener(&single, [weakSingle] {
        if (game::SlotPurchaseView* button = weakSingle.Get()) button->OnPurchaseSlot();
    });
    // GenerateSlot reaches the grid through this reference and makes no slot while it is unset.
    view._slotPurchaseView = &singleView;

    PopupBuilder::Label(panel, "PackCaption", "More slots", {-90.0f, -300.0f}, {200.0f, 50.0f}, 28.0f);
    // Hangs on the panel, not on the content, so the grid does not place it and it stays put while
    // the list moves. Its top edge at -265 lies 25 units below the content's starting lower edge
    // at -240.
    engine::Button& pack =
        PopupBuilder::LabelledButton(panel, "MultiSlotPurchaseView", "0", {110.0f, -300.0f}, {180.0f, 70.0f},
                                     PopupBuilder::kButtonColour, {});
    PriceWithIcon(pack);
    game::MultiSlotPurchaseView& packView = pack.gameObject().AddComponent<game::MultiSlotPurchaseView>();
    packView.priceText = pack.gameObject().Find("Label")->GetComponent<engine::Text>();
    engine::Weak<game::MultiSlotPurchaseView> weakPack(&packView);
    pack.onClick.AddListener(&pack, [weakPack] {
        if (game::MultiSlotPurchaseView* button = weakPack.Get()) button->OnPurchaseSlot();
    });
    view._multiSlotPurchaseView = &packView;
    return view;
}

}  // namespace game
