#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemData.h"

namespace game {

/// The item slots of one story entity: those filled while the entity is new
/// and those that tasks and choices fill. Read from the entity's document;
/// the lookup by slot key is built on first use.
class ItemsDataSO final {
public:
    std::string name;  // the document and field it was read from, for errors
    std::vector<ItemData> defaultStateAssets;
    std::vector<ItemData> choiceControlledAssets;

    const std::vector<ItemData>& DefaultStateItemsData() const { return defaultStateAssets; }
    const std::vector<ItemData>& PlayerControlledItemsData() const { return choiceControlledAssets; }
    /// The default slots, then the choice slots, as authored.
    std::vector<ItemData> GetAllAssetsData() const;
    int GetAssetsCount() const;
    /// The slot of a key, or none (logged). An empty key stands for no key.
    /// Builds the lookup while it is empty; a repeated key throws ContentError.
    const ItemData* GetItemByUniqueKey(std::string_view key);

private:
    void BuildLookup();
    std::map<std::string, ItemData, std::less<>> fixedKeyItemLookup;
};

}  // namespace game
