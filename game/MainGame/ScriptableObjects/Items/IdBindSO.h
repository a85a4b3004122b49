#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

class BoardItemsDataSO;

/// The stand-ins for item ids that have no definition any more (an old save,
/// removed content): entry n - 1 replaces any id of level n. Read from
/// content/Items/IdBindSO.json; held by the item factory.
class IdBindSO final {
public:
    std::vector<std::shared_ptr<BaseItemDataSO>> baseItemDataSOs;  // by level, never empty

    /// Logs "GetReplacementItemData: <id>" and answers the stand-in of the id's level.
    std::shared_ptr<BaseItemDataSO> GetReplacementItemData(std::string_view itemId) const;
    /// "L4_Wardrobe" is 4; an id not of the form "L<n>_..." or whose n does not read is 1.
    static int GetLevelNumber(std::string_view itemId);

    /// The file lists item ids ({"baseItemDataSOs":["L1_Flower", ...]}), each
    /// looked up in `items`. Throws engine::ContentError for an empty list or
    /// an id the set does not define.
    static std::shared_ptr<IdBindSO> Load(const engine::ContentFile& file, const BoardItemsDataSO& items);
};

}  // namespace game
