/*
 * Exercises adding and removing a room item, both on the live object and in the saved entity
 * state. The fixture builds one slot, sofa, holding the asset SofaRed, and gives its commands the
 * same entity and the same save record, so a step sees what the earlier steps of its test left
 * behind. Playing a command and recording it are separate calls: playing switches the Item, while
 * the filter and save steps edit the saved list, and the task index enters the progress hash at
 * the save step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemAddCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemRemoveCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using States = std::vector<ItemSaveStateData>;

/// A room with one sofa asset whose item object is placed and switched off.
class ItemCommandsTest : public EngineWorldTest {
protected:
    ItemCommandsTest() {
        engine::GameObject& room = engine::GameObject::Create("Room");
        entity = &room.AddComponent<ScenarioEntity>();
        engine::GameObject& sofa = engine::GameObject::Create("SofaRed", &room);
        item = &sofa.AddComponent<Item>();
        // Starts inactive so that the activeSelf check after the add proves the command switched
        // the object on.
        sofa.SetActive(false);
        auto asset = std::make_shared<EntityAssetSO>();
        asset->fixedItemId = "sofa";
        asset->itemId = LumaroId("SofaRed");
        asset->SetInstantiatedItem(item);
        // The map key is the asset id, SofaRed, not the slot id, sofa.
        entity->allLumaroItems["SofaRed"] = asset;
    }
    template <class C>
    std::shared_ptr<C> Command(int task) {
        auto made = std::make_shared<C>();
        made->SetItemData({LumaroId("sofa"), LumaroId("SofaRed")});
        made->taskIndex = task;
        made->targetEntity = entity;
        made->TargetEntitySaveData = &saved;
        return made;
    }

    ScenarioEntity* entity = nullptr;
    Item* item = nullptr;
    EntitySaveData saved;
};

TEST_F(ItemCommandsTest, AddSetsTheItemAndRecordsIt) {
    auto add = Command<ItemAddCommand>(3);
    bool done = false;
    add->ExecuteCommandInstant([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(item->IsSet);
    EXPECT_TRUE(item->gameObject().activeSelf());
    add->UndoCommandInstant(nullptr);
    EXPECT_FALSE(item->IsSet);

    // The filter step appends once per run, without looking for an equal entry.
    add->ExecuteSaveFilter();
    add->ExecuteSaveFilter();
    EXPECT_EQ(saved.GetSavedState(), (States{{"sofa", "SofaRed"}, {"sofa", "SofaRed"}}));
    EXPECT_TRUE(saved.PlayerProgressHash().empty());
    // The save step appends once more, so the two filtered entries become three, and it records
    // task 3.
    add->UpdateSaveState();
    EXPECT_EQ(saved.GetSavedState().size(), 3u);
    EXPECT_EQ(saved.PlayerProgressHash(), std::set<int>({3}));
    EXPECT_EQ(add->GetDesc(), "Add Command\nItems :- SofaRed:");
    EXPECT_EQ(add->GetFilterDesc(), "Adding item SofaRed with FK sofa");
}

TEST_F(ItemCommandsTest, RemoveFiltersTheFirstEntryOfTheSlotAndSavesWithoutEveryEntryOfTheAsset) {
    auto remove = Command<ItemRemoveCommand>(4);
    // The two steps match differently. The filter goes by slot and drops the first sofa entry,
    // SofaOld, although the command names SofaRed; the save step goes by asset and drops SofaRed
    // from both sofa and chair, leaving the wall alone.
    saved.UpdateState(
        {{"sofa", "SofaOld"}, {"wall", "WallPlain"}, {"sofa", "SofaRed"}, {"chair", "SofaRed"}});
    remove->ExecuteSaveFilter();
    EXPECT_EQ(saved.GetSavedState(),
              (States{{"wall", "WallPlain"}, {"sofa", "SofaRed"}, {"chair", "SofaRed"}}));
    remove->UpdateSaveState();
    EXPECT_EQ(saved.GetSavedState(), (States{{"wall", "WallPlain"}}));
    EXPECT_EQ(saved.PlayerProgressHash(), std::set<int>({4}));
    EXPECT_EQ(remove->GetFilterDesc(), "Removing item SofaRed with FK sofa");

    // The item is set first, otherwise the final IsSet check would pass without any removal.
    item->InstantSetItem(nullptr);
    int calls = 0;
    remove->ExecuteCommand([&] { ++calls; });  // animated: the empty list ends on the next frame
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(item->IsSet);
}

}  // namespace
}  // namespace game
