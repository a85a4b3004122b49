/*
 * Counts spawns per category and checks on which of them the feeder gives a special item, and that
 * the counts outlive the feeder. Preferences go to a store in memory owned by the fixture, so a
 * second feeder in the same test sees what the first one saved.
 */
#include "game/MainGame/Gameplay/Items/Sources/SpecialItemSpawnFeederByEnergy.h"

#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class SpecialItemSpawnFeederByEnergyTest : public EngineWorldTest {
protected:
    SpecialItemSpawnFeederByEnergyTest() { engine::Prefs::Use(store); }
    ~SpecialItemSpawnFeederByEnergyTest() override { engine::Prefs::Use(nullptr); }
    using Feeder = SpecialItemSpawnFeederByEnergy;
    Feeder& Make(std::vector<Feeder::SpecialItemSpawnData> entries) {
        engine::GameObject& object = engine::GameObject::Create("Feeder");
        // Kept inactive while it is set up, so that activation finds categoryDatas already filled.
        object.SetActive(false);
        Feeder& feeder = object.AddComponent<Feeder>();
        feeder.categoryDatas = {Feeder::CategoryData{ComponentId("Can"), std::move(entries), 0}};
        object.SetActive(true);
        return feeder;
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
};

TEST_F(SpecialItemSpawnFeederByEnergyTest, EveryNthSpawnOfTheCategoryIsSpecialFirstEntryWinning) {
    Feeder& feeder = Make({{10, ComponentId("Chest")}, {50, ComponentId("BigChest")}});
    std::vector<int> at;
    for (int spawn = 1; spawn <= 50; ++spawn) {
        if (std::optional<std::string> item = feeder.GetSpecialItem("Can")) {
            EXPECT_EQ(*item, "Chest");
            at.push_back(spawn);
        }
    }
    // At spawn 50 both intervals divide evenly, and the entry listed first gives the item.
    EXPECT_EQ(at, (std::vector<int>{10, 20, 30, 40, 50}));
}

TEST_F(SpecialItemSpawnFeederByEnergyTest, CountersAreSavedEvenWithoutAMatchAndRestored) {
    Feeder& feeder = Make({{25, ComponentId("Chest")}});
    for (int spawn = 0; spawn < 24; ++spawn)
        feeder.GetSpecialItem("Can");
    // Wipes the saved text, so that finding the counter below proves the next call wrote it.
    engine::Prefs::SetString(Feeder::PREFS_KEY, "");
    // No category has this id, so nothing is given, yet the count of 24 for the can is written out
    // again.
    EXPECT_FALSE(feeder.GetSpecialItem("Other"));
    EXPECT_NE(engine::Prefs::GetString(Feeder::PREFS_KEY).find("\"noEnergySpend\":24"), std::string::npos);
    // The first feeder is gone before the second is made, which leaves the preferences as the only
    // source of the count.
    engine::DestroyImmediate(feeder.gameObject());
    Feeder& again = Make({{25, ComponentId("Chest")}});
    EXPECT_EQ(again.GetSpecialItem("Can"), std::optional<std::string>("Chest"));  // the 25th
}

}  // namespace
}  // namespace game
