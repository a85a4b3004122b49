/*
 * Answers lookups by asking the sets in list order and taking the first match, so an earlier set
 * wins when two define the same id or category. The category queries first find the owning set and
 * then put the question to that set alone. The list must hold no null entries, as each set is used
 * unchecked.
 */
#include "game/MainGame/Handler/BoardItemDataHandler.h"

#include "engine/core/Log.h"

namespace game {

const BoardItemsDataSO* BoardItemDataHandler::FindBoardItemsDataSOByItemId(std::string_view itemId) const {
    for (const std::shared_ptr<BoardItemsDataSO>& set : boardItemsDataSOs) {
        std::shared_ptr<BaseItemDataSO> item = set->FindBaseItemDataSO(itemId);
        // An item without a category is passed over and the search goes on, so an id can miss here
        // and still be found by TryGetBaseItemDataSO.
        if (item != nullptr && !item->categoryId.IsEmpty()) return set.get();
    }
    return nullptr;
}

std::shared_ptr<BaseItemDataSO> BoardItemDataHandler::TryGetBaseItemDataSO(std::string_view itemId) const {
    // Each set holds its own kinds: ask them all quietly and report a miss once.
    for (const std::shared_ptr<BoardItemsDataSO>& set : boardItemsDataSOs) {
        if (std::shared_ptr<BaseItemDataSO> item = set->FindBaseItemDataSO(itemId)) return item;
    }
    engine::Log::Error("Requested ItemId [" + std::string(itemId) + "] is invalid.");
    return nullptr;
}

const BoardItemsDataSO* BoardItemDataHandler::FindBoardItemsDataSOByCategoryId(
    std::string_view categoryId) const {
    for (const std::shared_ptr<BoardItemsDataSO>& set : boardItemsDataSOs) {
        if (set->GetCategoryDataSO(categoryId) != nullptr) return set.get();
    }
    return nullptr;
}

const CategoryDataSO* BoardItemDataHandler::GetCategoryDataSOByCategoryId(std::string_view categoryId) const {
    const BoardItemsDataSO* set = FindBoardItemsDataSOByCategoryId(categoryId);
    return set == nullptr ? nullptr : set->GetCategoryDataSO(categoryId);
}

bool BoardItemDataHandler::IsSourceCategory(std::string_view categoryId) const {
    const BoardItemsDataSO* set = FindBoardItemsDataSOByCategoryId(categoryId);
    // An unknown category counts as no source.
    return set != nullptr && set->IsSourceChainCategory(categoryId);
}

}  // namespace game
