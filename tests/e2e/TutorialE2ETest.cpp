#include <gtest/gtest.h>

#include <string>

#include "engine/world/Collider2D.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/e2e/GameRun.h"

namespace {

constexpr const char* kCells = "CoreGameplay/BoardParent/Board/";
constexpr const char* kStage = "TutorialCanvas/TutorialStage/";

/// A new player's game with its tutorials on, brought to the opening
/// tutorial's merge step: the pair of seeds lit, the hand on the seed to drag.
class TutorialE2ETest : public GameRun {
protected:
    TutorialE2ETest() : GameRun(true, true) {}

    void ToTheMergeStep() {
        ASSERT_TRUE(RunUntil([&] { return Active(std::string(kStage) + "ChatView"); }, 20.0));
        harness->RunGameSeconds(1.0);
        harness->Tap({270.0f, 300.0f});
        harness->RunGameSeconds(2.5);
        ASSERT_TRUE(Waiting());
    }
    bool Waiting() { return Active(std::string(kStage) + "Background/BoardHighlighter"); }
    game::Cell* CellAt(int row, int column) {
        game::BoardManager* board = game::BoardManager::Instance();
        return board == nullptr ? nullptr : board->GetSellByRowAndColumn(row, column);
    }
    std::string ItemAt(int row, int column) {
        game::Cell* cell = CellAt(row, column);
        return cell == nullptr || cell->GetBaseItem() == nullptr ? "" : cell->GetBaseItem()->ItemId();
    }
    /// The row and column of a seed other than the lit pair's.
    std::string ThirdSeed() {
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 7; ++column)
                if ((row != 0 || column > 1) && ItemAt(row, column) == "L1_Seed")
                    return "Cell_" + std::to_string(row) + "_" + std::to_string(column);
        return "";
    }
    void Drag(const std::string& from, const std::string& to) {
        ASSERT_TRUE(
            harness
                ->Run({R"({"op":"drag","from":")" + std::string(kCells) + from + R"(","to":)" + to + "}",
                       R"({"op":"wait","seconds":1.5})"})
                .ok);
    }
    static std::string Cell(const std::string& name) { return "\"" + std::string(kCells) + name + "\""; }
};

TEST_F(TutorialE2ETest, TheMergeStepWaitsThroughADropOnAThirdSeedAndADragOffTheBoard) {
    ToTheMergeStep();
    const std::string third = ThirdSeed();
    ASSERT_FALSE(third.empty());

    // Off the board: the seed comes back to its cell; the mover then holds nothing.
    Drag("Cell_0_1", R"({"x":270,"y":20})");
    EXPECT_EQ(ItemAt(0, 1), "L1_Seed");
    EXPECT_TRUE(Waiting());

    // Onto the third seed: a sprout there, but not the lit one; the step waits on.
    Drag("Cell_0_1", Cell(third));
    EXPECT_EQ(ItemAt(0, 1), "");
    EXPECT_EQ(ItemAt(0, 0), "L1_Seed");
    EXPECT_TRUE(Waiting());
}

TEST_F(TutorialE2ETest, AMergeStepStoppedByForceLeavesTheHeldSeedDraggableAndTheBackKeyFree) {
    ToTheMergeStep();
    game::Cell* target = CellAt(0, 0);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target->GetBaseItem(), nullptr);
    EXPECT_FALSE(target->GetBaseItem()->Collider()->enabled());  // held still while the step runs
    game::TutorialManager::Instance()->StopTutorialForcefully(game::TutorialType::CoreIntroduction);
    harness->RunGameSeconds(0.5);
    EXPECT_TRUE(target->GetBaseItem()->Collider()->enabled());
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(game::StackHandler::Instance()->BackBlockCount(), 0);
}

}  // namespace
