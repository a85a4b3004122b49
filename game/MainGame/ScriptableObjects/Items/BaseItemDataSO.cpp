/*
 * Resolves a definition's category name through the live item data handler on each call; with no
 * handler or no matching category the result is an empty string.
 */
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/ScriptableObjects/Items/BoardItemsDataSO.h"

namespace game {

std::string BaseItemDataSO::CategoryName() const {
    BoardItemDataHandler* handler = BoardItemDataHandler::Instance();
    if (handler == nullptr) return {};
    const CategoryDataSO* category = handler->GetCategoryDataSOByCategoryId(CategoryId());
    return category == nullptr ? std::string() : category->categoryName;
}

}  // namespace game
