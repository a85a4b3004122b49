/*
 * Drags one seed onto an identical one through a harness script and checks the merge in two
 * places, the text of the dumped scene tree and the board's own cells.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "tests/e2e/BoardRun.h"

namespace {

/// The board entered from its scene with the default content, dragged
/// through the same script lines as --script.
class DragE2ETest : public BoardRun {
protected:
    // Lets the scene finish entering before a test asks for the BoardManager instance.
    DragE2ETest() { harness->RunFrames(20); }
};

TEST_F(DragE2ETest, AScriptDragsASeedOntoItsTwinAndTheTreeShowsTheSprout) {
    game::BoardManager* board = game::BoardManager::Instance();
    ASSERT_NE(board, nullptr);
    // The merge needs two equal items, so the default content must start with the same seed in
    // both cells.
    ASSERT_EQ(board->GetSellByRowAndColumn(0, 0)->GetBaseItem()->ItemId(), "L1_Seed");
    ASSERT_EQ(board->GetSellByRowAndColumn(0, 1)->GetBaseItem()->ItemId(), "L1_Seed");
    std::string tree = (data / "tree.json").string();
    // The 30 frames give the merge time to finish before the tree is written. The file path goes
    // into the JSON as it is, so it must not contain characters that need escaping.
    engine::ScriptResult result = harness->Run({
        R"({"op":"drag","from":"CoreGameplay/BoardParent/Board/Cell_0_0","to":"CoreGameplay/BoardParent/Board/Cell_0_1"})",
        R"({"op":"frames","count":30})",
        R"({"op":"tree","file":")" + tree + R"("})",
    });
    ASSERT_TRUE(result.ok) << result.message;

    std::ifstream file(tree);
    engine::json::Value dump = engine::json::Value::parse(file);
    std::string heading;
    for (const engine::json::Value& object : dump.at("objects")) {
        if (object.at("path") == "CoreGameplay/Canvas/InfoBar/Heading" && object.contains("text"))
            heading = object.at("text").get<std::string>();
    }
    EXPECT_EQ(heading, "Sprout (Lvl 2)");  // the merged item, selected
    EXPECT_EQ(board->GetSellByRowAndColumn(0, 0)->GetBaseItem(), nullptr);
    game::BaseItem* merged = board->GetSellByRowAndColumn(0, 1)->GetBaseItem();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->ItemId(), "L2_Sprout");
}

}  // namespace
