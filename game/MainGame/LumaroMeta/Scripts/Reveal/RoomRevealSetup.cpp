/*
 * Replays the room's restyling item by item. Reveal first puts the room in its default look at
 * once and notes two ordered lists, the defaults to remove and the player's choices to bring in.
 * Sequence then walks the first list and the second with a pause after each item, calls back and
 * destroys the stage. Both lists find their items through one lookup keyed by id.
 */
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RoomRevealSetup.h"

#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Room.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemsDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"

namespace game {

void RoomRevealSetup::Reveal(std::shared_ptr<const ScenarioEntitySO> entity,
                             std::function<void()> onComplete) {
    roomEntitySO = std::move(entity);
    ItemsDataSO* slots = roomEntitySO == nullptr ? nullptr : roomEntitySO->AssetsDataSO();
    ScenarioEntity* placed = roomEntitySO == nullptr ? nullptr : roomEntitySO->InstantiatedEntity();
    Room* room = placed == nullptr ? nullptr : placed->GetComponent<Room>();
    engine::Transform* parentTransform = room == nullptr ? nullptr : room->InstantiationParent();
    engine::GameObject* parent = parentTransform == nullptr ? nullptr : &parentTransform->gameObject();
    if (slots != nullptr) {
        for (const ItemData& slot : slots->DefaultStateItemsData()) {
            Item* item = SceneItem(*roomEntitySO, slot, parent);
            if (item == nullptr) continue;
            item->InstantSetItem(LogDone("default item set " + slot.LumaroAssetId().Id()));
            Add(_defaultRevealSequence, slot.LumaroAssetId().Id(), *item);
        }
        LumaroManager* story = LumaroManager::Instance();
        Room* active = story == nullptr ? nullptr : story->ActiveRoom();
        if (active == nullptr) active = room;
        // The outer loop runs over the room's item ids, so the choices arrive in that order and
        // not in slot order. The first matching slot settles an id, and an item that is not set is
        // left out of the sequence.
        for (const LumaroId& id : active == nullptr ? std::vector<LumaroId>{} : active->RoomItemIds())
            for (const ItemData& slot : slots->PlayerControlledItemsData()) {
                if (!(slot.LumaroAssetId().Id() == id.Id())) continue;
                Item* item = SceneItem(*roomEntitySO, slot, parent);
                if (item == nullptr || !item->IsSet) break;
                item->InstantUnsetItem(LogDone("chosen item unset " + id.Id()));
                Add(_choiceRevealSequence, id.Id(), *item);
                break;
            }
    }
    // Started even when no slots were found: the lists are then empty, and the caller still hears
    // back after the waits.
    StartCoroutine(Sequence(std::move(onComplete)));
}

void RoomRevealSetup::Add(std::vector<RevealSequenceElement>& sequence, const std::string& id, Item& item) {
    // The list keeps the order and the lookup keeps a weak reference, so an item destroyed
    // meanwhile is skipped.
    sequence.push_back({id, _itemRevealDelay});
    _itemsLookup[id] = &item;
}

engine::Routine RoomRevealSetup::Sequence(std::function<void()> onComplete) {
    engine::WaitSeconds lead(kLeadSeconds);
    co_await lead;
    // The pause follows even when an item is gone. Three defaults and two choices give five pauses
    // between the lead and the tail.
    for (const RevealSequenceElement& element : _defaultRevealSequence) {
        if (Item* item = _itemsLookup[element.itemId].Get()) item->UnsetItem(nullptr);
        engine::WaitSeconds pause(element.delay);
        co_await pause;
    }
    for (const RevealSequenceElement& element : _choiceRevealSequence) {
        if (Item* item = _itemsLookup[element.itemId].Get()) item->SetItem(nullptr);
        engine::WaitSeconds pause(element.delay);
        co_await pause;
    }
    co_await engine::NextFrame();
    engine::WaitSeconds none(0.0f);
    co_await none;
    engine::WaitSeconds tail(kTailSeconds);
    co_await tail;
    // Called while the stage still exists; the object is destroyed afterwards.
    if (onComplete) onComplete();
    engine::Destroy(gameObject());
}

}  // namespace game
