#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/ScriptableObjects/Items/CategoryDataSO.h"

namespace game {

/// One set of item definitions, read from a content file such as
/// content/Items/BoardItems.json. Shared by the item data handler for the
/// length of a board entry.
class BoardItemsDataSO final {
public:
    std::vector<std::shared_ptr<CategoryDataSO>> categoryDataSOs;
    std::vector<ComponentId> sourceCategories;  // categories whose items are sources

    /// The definition with exactly this id; none (with the error logged) when the set lacks it.
    std::shared_ptr<BaseItemDataSO> GetBaseItemDataSO(std::string_view itemId) const;
    /// The same without the log, for asking whether the set has it.
    std::shared_ptr<BaseItemDataSO> FindBaseItemDataSO(std::string_view itemId) const;
    const CategoryDataSO* GetCategoryDataSO(std::string_view categoryId) const;
    bool IsSourceChainCategory(std::string_view categoryId) const;

    /// Throws engine::ContentError naming the asset and the field: an unknown
    /// kind, an id listed twice, a level below 1, a negative price.
    static std::shared_ptr<BoardItemsDataSO> Load(const engine::ContentFile& file);
};

}  // namespace game
