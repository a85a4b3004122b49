/*
 * Runs a task whose look the player picks: it lists the choices, swaps the items on the entity,
 * and handles unlocks and the save. Forward takes off the looks it has kept, puts the chosen one
 * on and remembers it; each item reports to OneEnded, which calls back after the last. A paid
 * unlock passes from TryActivateExecution to RecordUnlock through paidUnlockId_, so it reaches the
 * save only when the paid look is the one recorded. The object must be owned by a shared_ptr,
 * because the items' callbacks hold it weakly.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemChoiceCommand.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/PlayerChoiceInput.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/BaseItemUnlock.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"

namespace game {

void ItemChoiceCommand::SetItemsData(const std::vector<ItemData>& records,
                                     const ScenarioEntity::ItemMap& lookup) {
    choiceItemsData.clear();
    // Without a bound save record no look counts as saved, so the record has to be bound before
    // this call for earlier unlocks to show.
    const std::vector<ItemUnlockStateData> unlocks = TargetEntitySaveData == nullptr
                                                         ? std::vector<ItemUnlockStateData>{}
                                                         : TargetEntitySaveData->GetUnlockState();
    for (std::size_t i = 0; i < records.size(); ++i) {
        ChoiceItemData choice;
        choice.ChoiceIndex = static_cast<int>(i);
        choice.ItemData = records[i];
        const std::string& id = records[i].LumaroAssetId().Id();
        auto found = lookup.find(id);
        const EntityAssetSO* asset = found == lookup.end() ? nullptr : found->second.get();
        const BaseItemUnlock* unlock = asset == nullptr ? nullptr : asset->ItemUnlockData();
        const bool saved = std::any_of(unlocks.begin(), unlocks.end(),
                                       [&](const ItemUnlockStateData& entry) { return entry.iid == id; });
        // A look whose asset is unknown or has no unlock counts as unlocked, with an empty cost
        // text and no purchase type. One with an unlock needs its asset id among the saved
        // unlocks.
        choice.IsUnlocked = saved || unlock == nullptr;
        choice.UnlockValue = unlock == nullptr ? "" : unlock->GetUnlockCost();
        choice.PurchaseType = unlock == nullptr ? PurchaseType::None : unlock->GetUnlockType();
        if (asset != nullptr) choice.ChoiceSprite = asset->ChoiceSprite();
        choiceItemsData.push_back(std::move(choice));
    }
}

// The popup's index is checked by at(), which throws std::out_of_range for an index past the list;
// a negative one becomes a huge size_t and throws too.
const ChoiceItemData& ItemChoiceCommand::GetCurrentChoice() const {
    return choiceItemsData.at(static_cast<std::size_t>(PlayerChoiceInput::ReadChoiceTaskIndex()));
}

// Returns the first choice in list order whose item is on the entity. It goes through GetItemSO so
// that a choice without an asset is passed over with no error logged.
std::optional<LumaroId> ItemChoiceCommand::FindPreviouslySetId() const {
    for (const ChoiceItemData& choice : choiceItemsData) {
        EntityAssetSO* asset = GetItemSO(choice.ItemData.LumaroAssetId().Id());
        Item* item = asset == nullptr ? nullptr : asset->GetInstantiatedItem(nullptr);
        if (item != nullptr && item->IsSet) return choice.ItemData.LumaroAssetId();
    }
    engine::Log::Info(
        "<color=red>No presently set item, means this task doesn't replace anything and has 3 "
        "choices</color>");
    return std::nullopt;
}

void ItemChoiceCommand::Forward(bool instant, Callback done) {
    onComplete = std::move(done);
    // Looked up only while empty, so once a look is kept, further previews do not change which one
    // an undo puts back.
    if (!oldItemId) oldItemId = FindPreviouslySetId();
    const LumaroId chosen = GetCurrentChoice().ItemData.LumaroAssetId();
    const std::optional<LumaroId> previous = newItemId;
    // Counted in full before any item starts, since instant items may call back inside Operate.
    // With look A kept as old and B previewed, choosing C adds 3: A off, B off, C on.
    totalEffects += (oldItemId ? 1 : 0) + (previous ? 1 : 0) + 1;
    if (oldItemId) Operate(*oldItemId, false, instant);
    if (previous) Operate(*previous, false, instant);
    // The marks are set from the chosen id, not from the items, because the chosen item is not put
    // on until the end of this method.
    if (instant)
        for (ChoiceItemData& choice : choiceItemsData)
            choice.UpdateSelectionState(chosen.Id());
    // Stored before the last Operate, whose callback may run the completion at once, and the save
    // step called from there reads newItemId.
    newItemId = chosen;
    Operate(chosen, true, instant);
}

void ItemChoiceCommand::Operate(const LumaroId& id, bool set, bool instant) {
    Item* item = GetItem(id.Id());
    if (item == nullptr) {  // an unknown asset was logged; it must not hold the play back
        OneEnded();
        return;
    }
    // Held weakly so that an item finishing late neither keeps the command alive nor touches one
    // that is gone.
    std::weak_ptr<ItemChoiceCommand> weak = weak_from_this();
    Callback ended = [weak] {
        if (std::shared_ptr<ItemChoiceCommand> command = weak.lock()) command->OneEnded();
    };
    if (set && instant) item->InstantSetItem(ended);
    if (set && !instant) item->SetItem(ended);
    if (!set && instant) item->InstantUnsetItem(ended);
    if (!set && !instant) item->UnsetItem(ended);
}

// Counts one finished item. With 3 effects the first two calls return at 1 and 2, and the third
// ends the play. Counters and callback are cleared before the callback runs, so it may start a new
// play.
void ItemChoiceCommand::OneEnded() {
    ++finishedCount;
    if (finishedCount < totalEffects) return;
    finishedCount = 0;
    totalEffects = 0;
    Callback finished = std::move(onComplete);
    onComplete = nullptr;
    if (finished) finished();
}

// Forgets the looks of this visit but keeps paidUnlockId_, so a look already paid for can still be
// recorded when it is picked again.
void ItemChoiceCommand::ResetCommand() {
    oldItemId.reset();
    newItemId.reset();
}

std::string ItemChoiceCommand::GetDesc() const {
    std::string text = "Update Command\nItems :- ";
    for (const ChoiceItemData& choice : choiceItemsData)
        text += choice.ItemData.LumaroAssetId().Id() + ":";
    return text;
}

std::string ItemChoiceCommand::GetFilterDesc() const {
    return "Selecting item from " + std::to_string(choiceItemsData.size()) + " first entry " +
           (choiceItemsData.empty() ? std::string() : choiceItemsData.front().ItemData.LumaroAssetId().Id());
}

bool ItemChoiceCommand::IsCommandExecutable() const {
    const ChoiceItemData& choice = GetCurrentChoice();
    EntityAssetSO* asset = GetItemSO(choice.ItemData.LumaroAssetId().Id());
    if (asset == nullptr || asset->ItemUnlockData() == nullptr) return true;
    // Reads the save itself, not the choice's IsUnlocked flag, so a look just paid for is refused
    // until RecordUnlock has written it. The save record must be bound here.
    const std::vector<ItemUnlockStateData> unlocks = TargetEntitySaveData->GetUnlockState();
    return std::any_of(unlocks.begin(), unlocks.end(), [&](const ItemUnlockStateData& entry) {
        return entry.iid == choice.ItemData.LumaroAssetId().Id();
    });
}

void ItemChoiceCommand::TryActivateExecution(std::function<void(bool)> onResult) {
    EntityAssetSO* asset = GetItemSO(ReadPlayerChoice());
    BaseItemUnlock* unlock = asset == nullptr ? nullptr : asset->ItemUnlockData();
    if (unlock == nullptr) {
        if (onResult) onResult(true);
        return;
    }
    std::weak_ptr<ItemChoiceCommand> weak = weak_from_this();
    // Taken at the time of the request, as the player's choice may have changed by the time the
    // unlock answers.
    std::string paid = ReadPlayerChoice();
    unlock->TryUnlockItem([weak, paid = std::move(paid), onResult = std::move(onResult)](bool unlocked) {
        if (std::shared_ptr<ItemChoiceCommand> self = weak.lock(); self != nullptr && unlocked)
            self->paidUnlockId_ = paid;
        // The caller gets the answer even when the command is gone by then; only the note of the
        // payment is skipped.
        if (onResult) onResult(unlocked);
    });
}

// Drops the saved entries whose asset id belongs to one of the choices and keeps the rest of the
// entity's look. FilterTo matches on the save key instead.
void ItemChoiceCommand::RemoveEveryChoice() {
    std::vector<ItemSaveStateData> state = TargetEntitySaveData->GetSavedState();
    std::erase_if(state, [&](const ItemSaveStateData& entry) {
        return std::any_of(choiceItemsData.begin(), choiceItemsData.end(), [&](const ChoiceItemData& choice) {
            return choice.ItemData.LumaroAssetId().Id() == entry.iid;
        });
    });
    TargetEntitySaveData->UpdateState(state);
}

void ItemChoiceCommand::RecordUnlock() {
    EntityAssetSO* asset = newItemId ? GetItemSO(newItemId->Id()) : nullptr;
    if (asset == nullptr || asset->ItemUnlockData() == nullptr) return;
    if (paidUnlockId_ != newItemId->Id()) return;  // saved as unlocked already, or not paid
    // Cleared once matched, so one payment is recorded at most once.
    paidUnlockId_.reset();
    std::vector<ItemUnlockStateData> unlocks = TargetEntitySaveData->GetUnlockState();
    // Keeps an asset id from being listed twice among the saved unlocks.
    if (std::any_of(unlocks.begin(), unlocks.end(),
                    [&](const ItemUnlockStateData& entry) { return entry.iid == newItemId->Id(); }))
        return;
    unlocks.push_back(ItemUnlockStateData::GenerateNewUnlockStateDataFromAsset(*asset));
    // The flag was worked out when the list was built, so it is brought up to date here for the
    // next time the choices are shown.
    for (ChoiceItemData& choice : choiceItemsData)
        if (choice.ItemData.LumaroAssetId().Id() == newItemId->Id()) choice.IsUnlocked = true;
    TargetEntitySaveData->UpdateUnlockState(unlocks);
}

// Empties the save slots of all the choices, then fills in the default one. With three choices,
// FilterTo(0) removes entries under any of their keys and appends the first choice's entry. An
// index past the list only removes. Unlocks and progress stay as they are.
void ItemChoiceCommand::FilterTo(std::size_t defaultRecord) {
    std::vector<ItemSaveStateData> state = TargetEntitySaveData->GetSavedState();
    for (const ChoiceItemData& choice : choiceItemsData)
        std::erase_if(state, [&](const ItemSaveStateData& entry) {
            return entry.uid == choice.ItemData.UniqueDataSaveKey();
        });
    if (defaultRecord < choiceItemsData.size())
        state.push_back(
            ItemSaveStateData::GenerateNewSaveStateDatFromItemData(choiceItemsData[defaultRecord].ItemData));
    TargetEntitySaveData->UpdateState(state);
    SaveStory();
}

}  // namespace game
