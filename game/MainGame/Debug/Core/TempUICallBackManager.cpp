/*
 * Drives the testers' item spawner and the order fill. Choices run downward: a category fills the
 * item list, an item decides which kinds are offered, and both decide which buttons show. Position
 * 0 of the category and item lists means no choice, and the handlers rely on that. The chosen
 * texts are then passed to the board, which places the items. The spawn and fill functions are
 * static and use only the shared managers, so they also work for callers outside the panel.
 */
#include "game/MainGame/Debug/Core/TempUICallBackManager.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Debug/DebugPanelBuilder.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Orders/OrderView.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

// An order counts as open while a card shows it without its serve button.
bool IsOrderNotServed(const std::string& orderId, const std::vector<OrderView*>& views) {
    // One card without an active serve button is enough for true. An order that no card shows
    // gives false, so the fill leaves it alone.
    for (OrderView* view : views) {
        if (view == nullptr || view->customerOrder == nullptr || view->customerOrder->OrderId != orderId)
            continue;
        engine::Button* serve = view->completeButton.Get();
        if (serve == nullptr || !serve->gameObject().activeSelf()) return true;
    }
    return false;
}

// Puts a new item into the cell at once and lets only its picture travel from startPosition. The
// cell is therefore taken before the flight ends, and the next search for an empty cell can't pick
// it again.
void GenerateItem(const std::string& itemId, Cell& cell, engine::Vector3 startPosition) {
    ItemsFactory* factory = ItemsFactory::Instance();
    BoardManager* board = BoardManager::Instance();
    BaseItem* item = factory != nullptr ? factory->GenerateNewItem(itemId) : nullptr;
    if (item == nullptr || board == nullptr) return;
    board->AddItemInCell(cell, *item);
    // The item may be gone before its flight ends; the weak reference then makes the landing step
    // do nothing.
    engine::Weak<BaseItem> weak(item);
    auto landed = [weak] {
        if (BaseItem* arrived = weak.Get()) arrived->ItemMoveAnimationEnd();
    };
    if (ItemInAnimation* flight = CoreAnimationManager::ItemIn()) {
        flight->PlayItemAnimation(item->transform(), startPosition, cell.transform().position(), landed);
    } else {
        // With no flight animation the item is set in place and the landing step is run by hand,
        // so both paths finish through ItemMoveAnimationEnd.
        item->SetPosition();
        landed();
    }
    // The save doesn't wait for the landing: the item already belongs to its cell.
    board->SaveBoardData();
}

}  // namespace

void TempUICallBackManager::Start() {
    engine::Dropdown* categories = _categoryDropDown.Get();
    if (categories != nullptr) {
        // The none entry comes first, so category n of the content sits at position n + 1 and any
        // value above 0 is a real choice.
        std::vector<std::string> names{std::string(kNone)};
        if (boardItemsDataSO != nullptr)
            for (const std::shared_ptr<CategoryDataSO>& category : boardItemsDataSO->categoryDataSOs)
                names.push_back(category->categoryName);
        categories->ClearOptions();
        categories->AddOptions(names);
    }
    engine::Weak<TempUICallBackManager> weak(this);
    // Each change handler is tied to its dropdown through a weak reference, and the subscription
    // is kept in subscriptions_. A dropdown that is absent is skipped.
    auto follow = [&](const engine::Weak<engine::Dropdown>& dropdown,
                      void (TempUICallBackManager::*react)(int)) {
        if (engine::Dropdown* list = dropdown.Get())
            subscriptions_.push_back(list->onValueChanged.Add([weak, react](int index) {
                if (TempUICallBackManager* target = weak.Get()) (target->*react)(index);
            }));
    };
    follow(_categoryDropDown, &TempUICallBackManager::OnCategoryValueChange);
    follow(_itemDropDown, &TempUICallBackManager::OnItemValueChange);
    // Run by hand once, so that the item list, the kinds and the buttons match the state with no
    // category chosen before the tester touches anything.
    OnCategoryValueChange(0);
    SetLevelText();
}

// Gives the empty text for a missing or empty list, which matches neither the none entry nor a
// kind.
std::string TempUICallBackManager::ChosenText(const engine::Weak<engine::Dropdown>& dropdown) const {
    engine::Dropdown* list = dropdown.Get();
    if (list == nullptr || list->options().empty()) return "";
    return list->options()[static_cast<std::size_t>(list->value())].text;
}

// Throws for an unknown name, so callers must pass one taken from the category list, which Start
// fills from this same content.
const CategoryDataSO& TempUICallBackManager::GetCategoryDataSO(std::string_view name) const {
    if (boardItemsDataSO != nullptr)
        for (const std::shared_ptr<CategoryDataSO>& category : boardItemsDataSO->categoryDataSOs)
            if (category->categoryName == name) return *category;
    throw std::invalid_argument("Send valid Category Id. current is : " + std::string(name));
}

// Rebuilds the item list for the chosen category. With none chosen the list stays empty, without
// even the none entry, so the generate-all loop finds nothing to place.
void TempUICallBackManager::OnCategoryValueChange(int index) {
    engine::Dropdown* items = _itemDropDown.Get();
    if (items != nullptr) {
        items->ClearOptions();
        const std::string chosen = ChosenText(_categoryDropDown);
        if (index > 0 && chosen != kNone) {
            std::vector<std::string> ids{std::string(kNone)};
            for (const std::shared_ptr<BaseItemDataSO>& item : GetCategoryDataSO(chosen).items)
                ids.push_back(item->itemId.stringId);
            items->AddOptions(ids);
        }
        // Set without notifying, because OnItemValueChange is called directly below; a
        // notification would run it a second time.
        items->SetValueWithoutNotify(0);
    }
    OnItemValueChange(0);
}

// The kinds offered depend on the item's position in its category, not on its id. The none entry
// holds position 0, so items 1 to 3 get the wrapped list, 4 and 5 the full list, and 6 onward the
// bubble list. Reordering a category's items therefore changes what can be spawned from here.
void TempUICallBackManager::OnItemValueChange(int index) {
    UpdateButtons();
    engine::Dropdown* kinds = _itemTypeDropDown.Get();
    if (kinds == nullptr) return;
    kinds->ClearOptions();
    // Tested before the positions, so each item of the special category offers only the none kind,
    // wherever it stands.
    if (ChosenText(_categoryDropDown) == kSpecialCategory || index <= 0) {
        kinds->AddOptions(std::vector<std::string>{std::string(kNone)});
    } else if (index <= 3) {
        kinds->AddOptions(optionDataListWithWrapped);
    } else if (index <= 5) {
        kinds->AddOptions(optionDataListWithAll);
    } else {
        kinds->AddOptions(optionDataListWithBubble);
    }
    kinds->SetValueWithoutNotify(0);
}

// Generate needs a category and an item, while the generate-all button needs only a category. A
// missing dropdown counts as no choice.
void TempUICallBackManager::UpdateButtons() {
    const engine::Dropdown* categories = _categoryDropDown.Get();
    const engine::Dropdown* items = _itemDropDown.Get();
    const bool category = categories != nullptr && categories->value() > 0;
    const bool item = items != nullptr && items->value() > 0;
    if (engine::GameObject* generate = _generateButton.Get()) generate->SetActive(category && item);
    if (engine::GameObject* all = _generateAllButton.Get()) all->SetActive(category);
}

void TempUICallBackManager::OnGenerateButtonClick() {
    const engine::Dropdown* items = _itemDropDown.Get();
    if (items == nullptr || items->value() <= 0) return;
    const std::string itemId = ChosenText(_itemDropDown);
    const std::string kind = ChosenText(_itemTypeDropDown);
    // The none kind is a real choice here: it places the plain item through the board's own
    // placing call. A text that matches no kind, such as the empty one, does nothing.
    if (kind == kNone) {
        if (BoardManager* board = BoardManager::Instance())
            board->PlaceItemCharacterToBoard(itemId, {}, true);
    } else if (kind == kBubble) {
        SpwanItem(itemId, ItemType::Bubble);
    } else if (kind == kWrapped) {
        SpwanItem(itemId, ItemType::Wrapped);
    }
}

void TempUICallBackManager::OnGenerateAllButtonClick() {
    const engine::Dropdown* items = _itemDropDown.Get();
    BoardManager* board = BoardManager::Instance();
    if (items == nullptr || board == nullptr) return;
    // A copy, so the loop's ids stay fixed whatever the placing calls do to the dropdown.
    const std::vector<engine::Dropdown::OptionData> options = items->options();
    // Starts at 1 to skip the none entry; an empty list ends the loop at once.
    for (std::size_t i = 1; i < options.size(); ++i)
        board->PlaceItemCharacterToBoard(options[i].text, {}, false);
}

// Puts the item straight into an empty cell, with no flight, and saves the board. When there is no
// empty cell nothing is spawned or saved.
void TempUICallBackManager::SpwanItem(const std::string& itemId, ItemType itemType) {
    BoardManager* board = BoardManager::Instance();
    Cell* cell = Spiral::GetEmptyCell();
    if (board == nullptr || cell == nullptr) return;
    board->GenerateItemAtCell(itemId, itemType, *cell);
    board->SaveBoardData();
}

// Unlike the overload with a kind, this one doesn't touch a cell: it adds one of the item as a
// reward through CharacterDataHandler.
void TempUICallBackManager::SpwanItem(const std::string& itemId) {
    DataManager* wallet = DataManager::Instance();
    CharacterDataHandler* gifts =
        wallet != nullptr ? wallet->GetDataHandler<CharacterDataHandler>() : nullptr;
    if (gifts != nullptr) gifts->AddRewardById(itemId, 1);
}

void TempUICallBackManager::OnLevelWinClicked() {
    FillOpenOrders();
}

// Places the items of each open order of the current level. It doesn't look at what the board
// already holds, so an order asking for two items gets two new ones even if one is there. Without
// a level or the order strip it does nothing.
void TempUICallBackManager::FillOpenOrders() {
    CoreLevelManager* levels = CoreLevelManager::Instance();
    const LevelDataSO* level = levels != nullptr ? levels->GetCurrentLevelData() : nullptr;
    GameOrdersView* strip = CoreUIManager::TryGetView<GameOrdersView>();
    if (level == nullptr || strip == nullptr) return;
    // Which orders are open is settled before anything is placed: a placed item may ready a later order.
    const std::vector<OrderView*> views = strip->OrderViewList();
    // These point into the level's own order list, so they are good only while that list stays
    // unchanged, which is why they are not kept beyond this call.
    std::vector<const OrderData*> open;
    for (const OrderData& order : level->orders)
        if (IsOrderNotServed(order.orderId, views)) open.push_back(&order);
    // The flights start at the character gift view; without it they start from the default vector.
    engine::Vector3 start;
    if (GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance())
        if (CharacterGiftView* gifts = layout->characterGiftView.Get()) start = gifts->transform().position();
    for (const OrderData* order : open) {
        for (const ComponentId& item : order->ordersItems) {
            // Asked anew for each item, since the one before has taken its cell. With three empty
            // cells and orders of two items each, the first order is filled whole and the second
            // gets one item.
            Cell* cell = Spiral::GetEmptyCell();
            if (cell == nullptr) continue;  // no room: dropped
            GenerateItem(item.stringId, *cell, start);
        }
    }
}

// Reads the level once per call; the text doesn't follow a later change by itself.
void TempUICallBackManager::SetLevelText() {
    if (engine::Text* text = _levelText.Get())
        text->SetText("Current Level : " + std::to_string(DataManager::ExperienceLevel()));
}

// Builds the whole panel under its own stretched object and sets the references the handlers use.
// The dropdowns must be set before Start runs, because Start skips any that are missing and would
// leave them without a handler.
TempUICallBackManager& TempUICallBackManager::Template(engine::GameObject& panel, float y) {
    engine::GameObject& object = engine::GameObject::Create("ItemSpawner", &panel);
    object.AddComponent<engine::RectTransform>().SetStretch();
    TempUICallBackManager& spawner = object.AddComponent<TempUICallBackManager>();
    engine::Weak<TempUICallBackManager> weak(&spawner);
    // Wraps a member function as a click callback that does nothing once the spawner is gone.
    auto call = [weak](void (TempUICallBackManager::*action)()) {
        return [weak, action] {
            if (TempUICallBackManager* target = weak.Get()) (target->*action)();
        };
    };
    // Rows are one row height plus 10 apart, counted down from y. The level text and the fill
    // button sit three steps down, which leaves the row at two steps unused here.
    const float h = DebugPanelBuilder::kRowHeight, step = h + 10.0f;
    spawner._categoryDropDown =
        &DebugPanelBuilder::Dropdown(object, "CategoryDropdown", {-125.0f, y}, {220.0f, h});
    spawner._itemDropDown = &DebugPanelBuilder::Dropdown(object, "ItemDropdown", {115.0f, y}, {220.0f, h});
    spawner._itemTypeDropDown =
        &DebugPanelBuilder::Dropdown(object, "ItemTypeDropdown", {-165.0f, y - step}, {140.0f, h});
    spawner._generateButton =
        &PopupBuilder::LabelledButton(object, "GenerateButton", "Generate", {-10.0f, y - step}, {150.0f, h},
                                      PopupBuilder::kButtonColour,
                                      call(&TempUICallBackManager::OnGenerateButtonClick))
             .gameObject();
    spawner._generateAllButton =
        &PopupBuilder::LabelledButton(object, "GenerateAllButton", "All", {140.0f, y - step}, {130.0f, h},
                                      PopupBuilder::kButtonColour,
                                      call(&TempUICallBackManager::OnGenerateAllButtonClick))
             .gameObject();
    spawner._levelText =
        &DebugPanelBuilder::Caption(object, "LevelText", "", {-110.0f, y - 3 * step}, {250.0f, h});
    PopupBuilder::LabelledButton(object, "LevelWinButton", "Fill Orders", {120.0f, y - 3 * step}, {180.0f, h},
                                 PopupBuilder::kButtonColour,
                                 call(&TempUICallBackManager::OnLevelWinClicked));
    return spawner;
}

}  // namespace game
