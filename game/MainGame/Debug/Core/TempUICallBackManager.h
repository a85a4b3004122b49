#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/ScriptableObjects/Items/BoardItemsDataSO.h"

namespace game {

/// The board's tester panel behind the debug gate: the item spawner (a
/// category, an item of it and how it comes: plain through the gift
/// placement, wrapped or in a bubble), the order level's number and the order
/// fill, which puts what the open orders ask for on the board. The fill is
/// shared with the hidden order-win gesture (HiddenWinUtility). A singleton
/// of the board's screen, made with the board; dies with it.
class TempUICallBackManager final : public Manager<TempUICallBackManager> {
public:
    static constexpr std::string_view kNone = "None";
    static constexpr std::string_view kSpecialCategory = "Special Category";  // offers only the plain kind
    static constexpr std::string_view kBubble = "Bubble";
    static constexpr std::string_view kWrapped = "Wrapped";

    engine::Weak<engine::Dropdown> _categoryDropDown;  // set by the template
    engine::Weak<engine::Dropdown> _itemDropDown;
    engine::Weak<engine::Dropdown> _itemTypeDropDown;
    engine::Weak<engine::GameObject> _generateButton;
    engine::Weak<engine::GameObject> _generateAllButton;
    engine::Weak<engine::Text> _levelText;
    std::shared_ptr<const BoardItemsDataSO> boardItemsDataSO;  // the spawner's categories; set by the scene
    std::vector<std::string> optionDataListWithWrapped;        // item kinds for entries 1 to 3
    std::vector<std::string> optionDataListWithAll;            // for entries 4 and 5
    std::vector<std::string> optionDataListWithBubble;         // for entry 6 onward

    /// Into the first empty cell in board order, of that kind, with the spawn
    /// animation; the board saved. Nothing on a full board.
    static void SpwanItem(const std::string& itemId, ItemType itemType);
    /// One of the item to the gifts waiting to be placed.
    void SpwanItem(const std::string& itemId);

    void OnCategoryValueChange(int index);
    void OnItemValueChange(int index);
    void OnGenerateButtonClick();
    void OnGenerateAllButtonClick();
    void OnLevelWinClicked();
    void SetLevelText();
    /// The category of that name; throws std::invalid_argument naming it when none has it.
    const CategoryDataSO& GetCategoryDataSO(std::string_view name) const;

    /// The order fill: for every order of the current level that an order
    /// card shows without its serve button, each item it asks for, in order,
    /// made in the first empty cell (dropped when the board is full) and flown
    /// in from the gift box, the orders re-evaluated and the board saved.
    static void FillOpenOrders();

    /// Builds the spawner rows and the fill row under the panel, top at y.
    static TempUICallBackManager& Template(engine::GameObject& panel, float y);

protected:
    void Start() override;  // the category list and the level's number

private:
    void UpdateButtons();
    std::string ChosenText(const engine::Weak<engine::Dropdown>& dropdown) const;

    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
