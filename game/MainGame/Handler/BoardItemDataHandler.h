#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/ScriptableObjects/Items/BoardItemsDataSO.h"

namespace game {

/// Looks item definitions and categories up across every loaded set of
/// definitions, in set order. A manager of the board; lives with it.
class BoardItemDataHandler final : public Manager<BoardItemDataHandler> {
public:
    std::vector<std::shared_ptr<BoardItemsDataSO>> boardItemsDataSOs;  // set by the board builder

    /// The first set that defines the id; none otherwise. Logs nothing.
    const BoardItemsDataSO* FindBoardItemsDataSOByItemId(std::string_view itemId) const;
    /// Asks the sets one by one; each set that lacks the id logs its error.
    std::shared_ptr<BaseItemDataSO> TryGetBaseItemDataSO(std::string_view itemId) const;
    std::shared_ptr<BaseItemDataSO> GetBaseItemDataSO(std::string_view itemId) const {
        return TryGetBaseItemDataSO(itemId);
    }
    const BoardItemsDataSO* FindBoardItemsDataSOByCategoryId(std::string_view categoryId) const;
    const CategoryDataSO* GetCategoryDataSOByCategoryId(std::string_view categoryId) const;
    bool IsSourceCategory(std::string_view categoryId) const;
};

}  // namespace game
