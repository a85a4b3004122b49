#include "game/MainGame/Handler/ItemsFactory.h"

#include "engine/core/Log.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"

namespace game {

std::shared_ptr<BaseItemDataSO> ItemsFactory::TryGetItemDataSO(const std::string& itemId,
                                                               bool& isReplaced) const {
    isReplaced = false;
    if (BoardItemDataHandler* data = BoardItemDataHandler::Instance()) {
        if (std::shared_ptr<BaseItemDataSO> found = data->TryGetBaseItemDataSO(itemId)) return found;
    }
    isReplaced = true;
    return coreIdBindSO == nullptr ? nullptr : coreIdBindSO->GetReplacementItemData(itemId);
}

bool ItemsFactory::TryGetReplacedItemId(const std::string& oldId, std::string& newId) const {
    bool replaced = false;
    std::shared_ptr<BaseItemDataSO> definition = TryGetItemDataSO(oldId, replaced);
    newId = definition == nullptr ? oldId : definition->ItemId();
    return newId != oldId;
}

BaseItem* ItemsFactory::GenerateItemInstance(game::ItemType itemType) {
    const ItemTemplate* chosen = nullptr;
    for (const ItemTemplate& entry : baseItems) {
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
        engine::DestroyImmediate(object);
    }
    return item;
}

BaseItem* ItemsFactory::GenerateNewItem(const std::string& itemId, game::ItemType itemType) {
    bool replaced = false;
    std::shared_ptr<BaseItemDataSO> definition = TryGetItemDataSO(itemId, replaced);
    if (definition == nullptr) return nullptr;
    game::ItemType kind = itemType;
    if (replaced || itemType == game::ItemType::None) kind = definition->itemType;
    if (definition->itemType == game::ItemType::AutomaticStaticSimpleSource) kind = definition->itemType;
    BaseItem* item = GenerateItemInstance(kind);
    if (item != nullptr) item->Init(definition);
    return item;
}

BaseItem* ItemsFactory::LoadItem(const std::string& itemData) {
    BaseItemPlayerData record;
    try {
        record = engine::json::Read<BaseItemPlayerData>(itemData);
    } catch (const std::exception& error) {
        engine::Log::Error("items: a saved item does not read (" + std::string(error.what()) +
                           "): " + itemData);
        return nullptr;
    }
    bool replaced = false;
    std::shared_ptr<BaseItemDataSO> definition = TryGetItemDataSO(record.itemId, replaced);
    if (definition == nullptr) return nullptr;
    if (record.itemType == game::ItemType::None) record.itemType = definition->itemType;
    bool sameKind = record.itemType == definition->itemType || record.itemType == game::ItemType::Bubble;
    if (!replaced && definition->ItemId() == record.itemId && sameKind) {
        BaseItem* item = GenerateItemInstance(record.itemType);
        if (item != nullptr) item->LoadItem(itemData, definition);
        return item;
    }
    return GenerateNewItem(record.itemId, record.itemType);
}

BaseItem* ItemsFactory::LoadItemForStorage(const std::string& itemId, const std::string& itemData) {
    bool replaced = false;
    std::shared_ptr<BaseItemDataSO> definition = TryGetItemDataSO(itemId, replaced);
    if (definition == nullptr) return nullptr;
    BaseItem* item = GenerateItemInstance(definition->itemType);
    if (item != nullptr) item->LoadItem(itemData, definition);
    return item;
}

}  // namespace game
