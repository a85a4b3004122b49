#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/ScriptableObjects/Items/IdBindSO.h"

namespace game {

/// The template of one item kind: what GenerateItemInstance copies.
struct ItemTemplate {
    game::ItemType itemType = game::ItemType::None;
    engine::Template prefab;  // builds the kind's object: renderer, collider, the kind's component
};

/// Makes board items: new ones from an id, saved ones from their record, with
/// a stand-in definition for ids that have none any more. Made items are
/// children of the factory's object. A manager of the board.
class ItemsFactory final : public Manager<ItemsFactory> {
public:
    std::vector<ItemTemplate> baseItems;     // one per kind; set by the board builder
    std::shared_ptr<IdBindSO> coreIdBindSO;  // set by the board builder

    void Initialize() {}

    /// A new item of the id, not yet on a cell; none (logged) when the kind has no template.
    BaseItem* GenerateNewItem(const std::string& itemId, game::ItemType itemType = game::ItemType::None);
    /// An item from its saved record. A record that cannot be used (unreadable,
    /// of another kind than its id now is, refused by the item; *setAside is
    /// then true) is kept under
    /// keyForDamage (logged only, when that is empty) and the item is made anew
    /// from its definition; none when that fails too, or when the record does
    /// not read at all. An id without definition becomes its stand-in's new
    /// item. Saved data never stops the board.
    BaseItem* LoadItem(const std::string& itemData, const std::string& keyForDamage = {},
                       bool* setAside = nullptr);
    BaseItem* LoadItemForStorage(const std::string& itemId, const std::string& itemData);
    /// The id's definition, or the stand-in of its level with isReplaced true.
    std::shared_ptr<BaseItemDataSO> TryGetItemDataSO(const std::string& itemId, bool& isReplaced) const;
    bool TryGetReplacedItemId(const std::string& oldId, std::string& newId) const;
    BaseItem* GenerateItemInstance(game::ItemType itemType);
    bool HasTemplate(game::ItemType itemType) const;

private:
    /// An instance of the kind, set up by setUp; destroyed again when setUp throws.
    BaseItem* Made(game::ItemType kind, const std::function<void(BaseItem&)>& setUp);
    BaseItem* MakeFresh(const std::string& itemId, const std::string& keyForDamage,
                        const std::string& itemData, bool* setAside);
    static void SetAside(const std::string& keyForDamage, const std::string& itemData,
                         const std::string& reason, bool* setAside);
};

}  // namespace game
