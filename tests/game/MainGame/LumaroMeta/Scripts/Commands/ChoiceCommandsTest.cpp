/*
 * Runs the add and update choice commands on a small room and checks what preview, undo and save
 * steps do to the items and to the saved entity data. The fixture fills the entity with placed
 * items and builds commands that share one EntitySaveData, while PlayerChoiceInput supplies the
 * index of the chosen look. Preview and save are separate steps: ExecuteCommandInstant switches
 * items on and off, and UpdateSaveState writes the placed items. An unlock enters the save data
 * when such a save follows a successful TryActivateExecution.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemAddWithChoiceCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemUpdateCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/PlayerChoiceInput.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/CurrencyItemUnlock.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/FreeItemUnlock.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using States = std::vector<ItemSaveStateData>;

/// A room whose wall has a plain look in place and two choices (one free,
/// one for 3 notes), each a placed item object switched off.
class ChoiceCommandsTest : public EngineWorldTest {
protected:
    ChoiceCommandsTest() {
        engine::GameObject& room = engine::GameObject::Create("Room");
        entity = &room.AddComponent<ScenarioEntity>();
        Asset(room, "WallPlain", "wall", nullptr);
        Asset(room, "WallCream", "wall_cream", std::make_shared<FreeItemUnlock>());
        auto notes = std::make_shared<CurrencyItemUnlock>();
        auto price = std::make_shared<CurrencyPurchaseDataSO>();
        price->currencyData = RewardData("Note", 3);
        notes->currencyPurchaseData = price;
        Asset(room, "WallRose", "wall_rose", notes);
        PlayerChoiceInput::Reset();
    }
    ~ChoiceCommandsTest() override { PlayerChoiceInput::Reset(); }

    // Places one item and registers it. The call order fixes the positions in records and so the
    // choice indices: a command given the full list has cream at 1 and rose at 2, one given
    // records 1 and 2 has them at 0 and 1.
    void Asset(engine::GameObject& room, const std::string& id, const std::string& slot,
               std::shared_ptr<BaseItemUnlock> unlock) {
        engine::GameObject& object = engine::GameObject::Create(id, &room);
        Item& item = object.AddComponent<Item>();
        object.SetActive(false);
        auto asset = std::make_shared<EntityAssetSO>();
        asset->fixedItemId = slot;
        asset->itemId = LumaroId(id);
        asset->itemUnlock = std::move(unlock);
        // The item is handed over ready made, so GetInstantiatedItem(nullptr) in ItemOf returns
        // this very object.
        asset->SetInstantiatedItem(&item);
        entity->allLumaroItems[id] = asset;
        records.push_back({LumaroId(slot), LumaroId(id)});
    }
    Item& ItemOf(const std::string& id) { return *entity->allLumaroItems[id]->GetInstantiatedItem(nullptr); }

    // Builds a command for task 2. The save data pointer is set before SetItemsData, because the
    // choices already carry the saved unlocks when this returns. The command points at the
    // fixture's saved, so assigning a fresh EntitySaveData there reaches existing commands too.
    template <class C>
    std::shared_ptr<C> Command(std::vector<ItemData> items) {
        auto made = std::make_shared<C>();
        made->taskIndex = 2;
        made->targetEntity = entity;
        made->TargetEntitySaveData = &saved;
        made->SetItemsData(items, entity->allLumaroItems);
        return made;
    }

    ScenarioEntity* entity = nullptr;
    std::vector<ItemData> records;  // plain, cream, rose
    EntitySaveData saved;
};

TEST_F(ChoiceCommandsTest, ChoicesCarryTheirUnlocksAndTheUpdateOffersAllButTheLookInPlace) {
    saved.UpdateUnlockState({{"wall_rose", "WallRose"}});
    auto update = Command<ItemUpdateCommand>(records);
    ASSERT_EQ(update->choiceItemsData.size(), 3u);
    EXPECT_TRUE(update->choiceItemsData[0].IsUnlocked);  // no unlock at all
    EXPECT_FALSE(update->choiceItemsData[1].IsUnlocked);
    EXPECT_EQ(update->choiceItemsData[1].UnlockValue, "Free");
    EXPECT_TRUE(update->choiceItemsData[2].IsUnlocked);  // saved as unlocked
    EXPECT_EQ(update->choiceItemsData[2].UnlockValue, "<sprite=3>3");
    EXPECT_TRUE(update->HasPremiumItems());
    ItemOf("WallPlain").InstantSetItem(nullptr);
    std::vector<ChoiceItemData> shown = update->GetChoiceItemsData();
    ASSERT_EQ(shown.size(), 2u);
    // The look in place is left out, yet ChoiceIndex keeps counting in the full list: the first
    // entry shown has index 1, not 0.
    EXPECT_EQ(shown[0].ChoiceIndex, 1);
    EXPECT_FALSE(shown[0].IsPresentlySet || shown[1].IsPresentlySet);
    EXPECT_EQ(update->GetDesc(), "Update Command\nItems :- WallPlain:WallCream:WallRose:");
    EXPECT_EQ(update->GetFilterDesc(), "Selecting item from 3 first entry WallPlain");
}

TEST_F(ChoiceCommandsTest, AChoiceWithNothingSetCountsOneOperationThenTheFirstPreviewBecomesTheOldLook) {
    auto add = Command<ItemAddWithChoiceCommand>({records[1], records[2]});
    engine::LogCapture log;
    PlayerChoiceInput::SetTaskChoiceIndex(0);
    int calls = 0;
    // With nothing set there is no old item to switch off, but the callback must still come, and
    // come once.
    add->ExecuteCommandInstant([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "No presently set item, means this task doesn't replace"));
    EXPECT_FALSE(add->oldItemId.has_value());
    EXPECT_TRUE(ItemOf("WallCream").IsSet);

    PlayerChoiceInput::SetTaskChoiceIndex(1);
    // Cream, set by the first preview, is now the current look and becomes oldItemId; it goes off
    // and rose goes on.
    add->ExecuteCommandInstant([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(add->oldItemId->Id(), "WallCream");
    EXPECT_FALSE(ItemOf("WallCream").IsSet);
    EXPECT_TRUE(ItemOf("WallRose").IsSet);
    EXPECT_TRUE(add->choiceItemsData[1].IsPresentlySet);
    EXPECT_EQ(add->totalEffects, 0);

    // Taken back: the new look off, the old one on.
    add->UndoCommandInstant([&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(ItemOf("WallCream").IsSet);
    EXPECT_FALSE(ItemOf("WallRose").IsSet);
}

TEST_F(ChoiceCommandsTest, AnUpdateReopenedAndCancelledSetsItsLookOnceAndCallsBack) {
    auto update = Command<ItemUpdateCommand>(records);
    ItemOf("WallCream").InstantSetItem(nullptr);
    PlayerChoiceInput::SetTaskChoiceIndex(1);  // the popup opens on the look that is set
    update->ExecuteCommandInstant(nullptr);
    // Old and new look are the same item here. An undo that switched the new look off after
    // setting the old one would leave the wall bare.
    EXPECT_EQ(update->oldItemId, update->newItemId);
    int calls = 0;
    update->UndoCommandInstant([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ItemOf("WallCream").IsSet);
}

TEST_F(ChoiceCommandsTest, SaveStepsKeepTheirEntriesAndRecordAnUnlockOnlyOncePaid) {
    // ADD_WITH_CHOICE without an old look appends again; UPDATE keeps one entry.
    auto add = Command<ItemAddWithChoiceCommand>({records[1], records[2]});
    PlayerChoiceInput::SetTaskChoiceIndex(0);
    // Set by hand because no preview has run on this command.
    add->newItemId = LumaroId("WallCream");
    add->UpdateSaveState();  // previewed only: the free choice stays locked
    EXPECT_TRUE(saved.GetUnlockState().empty());
    bool unlocked = false;
    add->TryActivateExecution([&](bool result) { unlocked = result; });
    ASSERT_TRUE(unlocked);
    // Together with the save before the unlock this makes three saves and three equal placed
    // entries, while the unlock is listed once.
    add->UpdateSaveState();
    add->UpdateSaveState();
    EXPECT_EQ(
        saved.GetSavedState(),
        (States{{"wall_cream", "WallCream"}, {"wall_cream", "WallCream"}, {"wall_cream", "WallCream"}}));
    EXPECT_EQ(saved.GetUnlockState(), (std::vector<ItemUnlockStateData>{{"wall_cream", "WallCream"}}));

    saved = EntitySaveData();
    saved.UpdateState({{"wall", "WallPlain"}, {"floor", "Wood"}});
    auto update = Command<ItemUpdateCommand>(records);
    PlayerChoiceInput::SetTaskChoiceIndex(2);
    EXPECT_FALSE(update->IsCommandExecutable());  // 3 notes, not unlocked yet
    update->ExecuteCommandInstant(nullptr);
    // The update drops the old wall entry and appends the new one: WallPlain goes, the floor stays
    // and wall_rose comes last. The unlock list stays empty because nothing was paid.
    update->UpdateSaveState();  // the popup's opening save of a note-paid preview
    EXPECT_EQ(saved.GetSavedState(), (States{{"floor", "Wood"}, {"wall_rose", "WallRose"}}));
    EXPECT_TRUE(saved.GetUnlockState().empty());
    EXPECT_FALSE(update->choiceItemsData[2].IsUnlocked);
    EXPECT_FALSE(update->IsCommandExecutable());  // apply must still ask for the notes
    // Progress is recorded under the taskIndex 2 that Command sets, even by the save of a preview.
    EXPECT_EQ(saved.PlayerProgressHash(), std::set<int>({2}));

    // The filter step writes the first real choice, not the look in place.
    update->ExecuteSaveFilter();
    EXPECT_EQ(saved.GetSavedState(), (States{{"floor", "Wood"}, {"wall_cream", "WallCream"}}));
    // The add's filter step leaves a single cream entry, where its UpdateSaveState above appended
    // another on each call.
    add->ExecuteSaveFilter();
    EXPECT_EQ(saved.GetSavedState(), (States{{"floor", "Wood"}, {"wall_cream", "WallCream"}}));
}

}  // namespace
}  // namespace game
