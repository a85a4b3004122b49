/*
 * Makes items from templates, either new from an id or from a saved record. Each path resolves the
 * id to a definition, possibly a replacement, picks a kind, instantiates that kind's template and
 * then runs Init or LoadItem on the result. When a saved record cannot be used, it is set aside
 * with a reason, and where the id still has a definition a fresh item takes its place. Null is
 * returned when there is no definition or template, so callers must check for it.
 */
#include "game/MainGame/Handler/ItemsFactory.h"

#include <functional>

#include "engine/core/Log.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"

namespace game {

std::shared_ptr<BaseItemDataSO> ItemsFactory::TryGetItemDataSO(const std::string& itemId,
                                                               bool& isReplaced) const {
    isReplaced = false;
    if (BoardItemDataHandler* data = BoardItemDataHandler::Instance()) {
        if (std::shared_ptr<BaseItemDataSO> found = data->TryGetBaseItemDataSO(itemId)) return found;
    }
    // Set even when no replacement exists, so callers test the pointer before trusting the flag.
    isReplaced = true;
    return coreIdBindSO == nullptr ? nullptr : coreIdBindSO->GetReplacementItemData(itemId);
}

bool ItemsFactory::TryGetReplacedItemId(const std::string& oldId, std::string& newId) const {
    bool replaced = false;
    std::shared_ptr<BaseItemDataSO> definition = TryGetItemDataSO(oldId, replaced);
    // An id with neither a definition nor a replacement is handed back unchanged, so false means
    // either that the id is current or that nothing can replace it.
    newId = definition == nullptr ? oldId : definition->ItemId();
    return newId != oldId;
}

bool ItemsFactory::HasTemplate(game::ItemType itemType) const {
    for (const ItemTemplate& entry : baseItems)
        if (entry.itemType == itemType) return true;
    return false;
}

BaseItem* ItemsFactory::GenerateItemInstance(game::ItemType itemType) {
    const ItemTemplate* chosen = nullptr;
    for (const ItemTemplate& entry : baseItems) {
        // The loop runs to the end, so the last template of a kind wins if several are listed.
        if (entry.itemType == itemType) chosen = &entry;
    }
    if (chosen == nullptr) {
        engine::Log::Error("items: no template for item kind " + std::to_string(static_cast<int>(itemType)));
        return nullptr;
    }
    engine::GameObject& object = engine::Instantiate(chosen->prefab, &gameObject());
    object.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    BaseItem* item = object.GetComponent<BaseItem>();
    if (item == nullptr) {
        engine::Log::Error("items: the template '" + chosen->prefab.name + "' makes no item");
        // An object without an item is destroyed at once so it does not stay under the factory;
        // the null item is then returned.
        engine::DestroyImmediate(object);
    }
    return item;
}

BaseItem* ItemsFactory::GenerateNewItem(const std::string& itemId, game::ItemType itemType) {
    bool replaced = false;
    std::shared_ptr<BaseItemDataSO> definition = TryGetItemDataSO(itemId, replaced);
    if (definition == nullptr) return nullptr;
    game::ItemType kind = itemType;
    // The requested kind went with the old id, so a replaced id takes its new definition's kind,
    // as does a request that names none.
    if (replaced || itemType == game::ItemType::None) kind = definition->itemType;
    // This kind overrides the request: asking for it as Wrapped still makes the plain source.
    if (definition->itemType == game::ItemType::AutomaticStaticSimpleSource) kind = definition->itemType;
    BaseItem* item = GenerateItemInstance(kind);
    if (item != nullptr) item->Init(definition);
    return item;
}

// Handles a record by elimination: unreadable text or an unknown id gives null, a replaced id or
// an unknown kind gives a fresh item, and only a record whose kind fits is loaded as saved. The
// setAside flag tells the caller that the record went unused for a reported reason.
BaseItem* ItemsFactory::LoadItem(const std::string& itemData, const std::string& keyForDamage,
                                 bool* setAside) {
    BaseItemPlayerData record;
    try {
        record = engine::json::Read<BaseItemPlayerData>(itemData);
    } catch (const std::exception& error) {
        SetAside(keyForDamage, itemData, error.what(), setAside);
        return nullptr;
    }
    bool replaced = false;
    std::shared_ptr<BaseItemDataSO> definition = TryGetItemDataSO(record.itemId, replaced);
    if (definition == nullptr) {
        SetAside(keyForDamage, itemData, "'" + record.itemId + "' is no item of this content", setAside);
        return nullptr;
    }
    if (record.itemType == game::ItemType::None) record.itemType = definition->itemType;
    // The old record describes an item that no longer exists under that id, so its data is not
    // loaded. MakeFresh resolves the old id again and arrives at the same replacement; the record
    // is not set aside for this.
    if (replaced) return MakeFresh(record.itemId, keyForDamage, itemData, setAside);
    if (!HasTemplate(record.itemType)) {
        // A kind this content does not know: the record is kept, a fresh item of the id's own kind stands in.
        SetAside(keyForDamage, itemData,
                 "saved as kind " + std::to_string(static_cast<int>(record.itemType)) +
                     ", which this content does not know; '" + record.itemId + "' is kind " +
                     std::to_string(static_cast<int>(definition->itemType)),
                 setAside);
        return MakeFresh(record.itemId, keyForDamage, itemData, setAside);
    }
    // A bubble's kind differs from that of the item its id names, yet it loads from its own record
    // like a matching kind.
    bool sameKind = record.itemType == definition->itemType || record.itemType == game::ItemType::Bubble;
    try {
        if (sameKind)
            return Made(record.itemType, [&](BaseItem& item) { item.LoadItem(itemData, definition); });
        // A box or a wrapping around the id's own kind: a new one of the saved kind.
        game::ItemType kind = definition->itemType == game::ItemType::AutomaticStaticSimpleSource
                                  ? definition->itemType
                                  : record.itemType;
        // A record saved as Wrapped whose id is defined as Simple comes here and becomes a new
        // Wrapped item through Init, with nothing but the id and kind taken from the record.
        return Made(kind, [&](BaseItem& item) { item.Init(definition); });
    } catch (const std::exception& error) {
        // Most often a content update gave the id another kind, which the old record cannot fit.
        SetAside(keyForDamage, itemData,
                 std::string(error.what()) + "; saved as kind " +
                     std::to_string(static_cast<int>(record.itemType)) + ", '" + record.itemId +
                     "' is kind " + std::to_string(static_cast<int>(definition->itemType)),
                 setAside);
        // Made has already destroyed the failed item by now, so the fresh one does not stand
        // beside it.
        return MakeFresh(record.itemId, keyForDamage, itemData, setAside);
    }
}

// Null means the kind gave no item, while an exception means setUp failed; callers handle the two
// separately.
BaseItem* ItemsFactory::Made(game::ItemType kind, const std::function<void(BaseItem&)>& setUp) {
    BaseItem* item = GenerateItemInstance(kind);
    if (item == nullptr) return nullptr;
    try {
        setUp(*item);
    } catch (...) {
        // Destroyed before the exception goes on, so no half-set-up item is left behind. The bare
        // throw passes the original exception to the caller, whose handler reads its message.
        engine::DestroyImmediate(item->gameObject());
        throw;
    }
    return item;
}

// A new item from the id's definition in place of a record that cannot be
// used; none (the cell stays empty) when even that fails.
BaseItem* ItemsFactory::MakeFresh(const std::string& itemId, const std::string& keyForDamage,
                                  const std::string& itemData, bool* setAside) {
    bool replaced = false;
    std::shared_ptr<BaseItemDataSO> definition = TryGetItemDataSO(itemId, replaced);
    if (definition == nullptr) return nullptr;
    try {
        // Uses the definition's kind, not the saved one, so a box or wrapping around the item is
        // not restored on this path.
        return Made(definition->itemType, [&](BaseItem& item) { item.Init(definition); });
    } catch (const std::exception& error) {
        // Can be the second report for the same record, after the one that led here.
        SetAside(keyForDamage, itemData, std::string("cannot be made anew: ") + error.what(), setAside);
        return nullptr;
    }
}

void ItemsFactory::SetAside(const std::string& keyForDamage, const std::string& itemData,
                            const std::string& reason, bool* setAside) {
    // Only ever raised, never cleared, so the caller must start it at false.
    if (setAside != nullptr) *setAside = true;
    // With no key to keep the record under, its full text goes into the log instead.
    if (keyForDamage.empty()) {
        engine::Log::Error("items: a saved item cannot be used (" + reason + "): " + itemData);
        return;
    }
    DamagedSave::Keep(keyForDamage, itemData, reason);
}

// The kind comes from the definition alone; the kind written in the record is not consulted,
// unlike in LoadItem.
BaseItem* ItemsFactory::LoadItemForStorage(const std::string& itemId, const std::string& itemData) {
    bool replaced = false;
    std::shared_ptr<BaseItemDataSO> definition = TryGetItemDataSO(itemId, replaced);
    if (definition == nullptr) return nullptr;
    try {
        return Made(definition->itemType, [&](BaseItem& item) { item.LoadItem(itemData, definition); });
    } catch (const std::exception& error) {
        // The storage keeps its own record; a slot item that cannot be set up comes out new.
        SetAside({}, itemData, error.what(), nullptr);
        // With an empty key and no flag, a failure here as well is only logged and gives null.
        return MakeFresh(itemId, {}, itemData, nullptr);
    }
}

}  // namespace game
