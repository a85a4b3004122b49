/*
 * Taps one board cell twice through a script and compares the item count and the energy from
 * before and after. The count comes from the dumped tree, the energy from the data manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/files/TempFolder.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "tests/e2e/BoardRun.h"

namespace {

/// Items under the board's item container in a tree dump.
int ItemsInDump(const engine::json::Value& tree) {
    const std::string prefix = "CoreGameplay/BoardParent/Items/";
    int count = 0;
    for (const engine::json::Value& object : tree.at("objects")) {
        std::string path = object.at("path").get<std::string>();
        // Counts direct children only: a path must start with the prefix and have no further
        // slash, so Items/A counts and Items/A/B does not.
        if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos) ++count;
    }
    return count;
}

class SourceE2ETest : public BoardRun {};

TEST_F(SourceE2ETest, AScriptTapsTheSourceTwiceAndANewItemCostsOneEnergy) {
    harness->RunFrames(20);
    // Both are read before the taps, since the checks below are on differences, not fixed amounts.
    const int items = ItemsInDump(harness->DumpTree());
    const int energy = game::DataManager::Instance()->GetRewardValue("Energy");
    engine::ScriptResult result = harness->Run({
        R"({"op":"tap","path":"CoreGameplay/BoardParent/Board/Cell_0_3"})",
        R"({"op":"tap","path":"CoreGameplay/BoardParent/Board/Cell_0_3"})",
        R"({"op":"wait","seconds":1})",
    });
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(ItemsInDump(harness->DumpTree()), items + 1);
    EXPECT_EQ(game::DataManager::Instance()->GetRewardValue("Energy"), energy - 1);
}

}  // namespace
