#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "tests/e2e/BoardRun.h"

namespace {

constexpr const char* kBoardKey = "COREGAME_BOARD_DATA_KEY";

/// The board entered from its scene over a data folder that outlives each
/// run, so a test can damage the save between two starts.
class DamagedSaveE2ETest : public BoardRun {
protected:
    DamagedSaveE2ETest() : BoardRun(NotStarted{}) { Start(); }
    void Start() {
        Boot();
        harness->RunFrames(20);  // three frames of set-up, then 0.2 s
    }
    /// Cell id to item id of every item on the board.
    std::map<int, std::string> Items() {
        std::map<int, std::string> items;
        game::BoardManager* board = game::BoardManager::Instance();
        if (board == nullptr) return items;
        for (const game::Row& row : board->allCellList) {
            for (const engine::Weak<game::Cell>& entry : row.cellList) {
                game::Cell* cell = entry.Get();
                if (cell != nullptr && cell->GetBaseItem() != nullptr)
                    items[cell->CellId()] = cell->GetBaseItem()->ItemId();
            }
        }
        return items;
    }
};

TEST_F(DamagedSaveE2ETest, ABoardWithUnusableRecordsOpensWithEveryOtherItemAgainAndAgain) {
    ASSERT_NE(game::BoardDataHandler::Instance(), nullptr);
    game::BoardDataHandler::Instance()->SaveBoardData();
    std::map<int, std::string> before = Items();
    ASSERT_GE(before.size(), 3u);
    auto first = before.begin();
    auto second = std::next(first);
    auto third = std::next(second);

    // A content update made the first id another kind; the second was saved as a source.
    engine::json::Value saved = engine::json::Parse(engine::Prefs::GetString("GamePlayDataManager"));
    engine::json::Value& board = saved[kBoardKey]["BoardData"];
    auto otherKind = [&](int cell, int wanted, int instead) {
        int kind = engine::json::Parse(board[std::to_string(cell)].get<std::string>())["itemType"].get<int>();
        return std::to_string(kind == wanted ? instead : wanted);
    };
    std::string kindMismatch =
        R"({"itemId":")" + first->second + R"(","itemType":)" + otherKind(first->first, 17, 1) + "}";
    std::string savedAsSource =
        R"({"itemId":")" + second->second + R"(","itemType":)" + otherKind(second->first, 2, 9) + "}";
    board[std::to_string(first->first)] = kindMismatch;
    board[std::to_string(second->first)] = savedAsSource;
    // A kind no content knows (an item from a newer version, or a damaged number).
    std::string unknownKind = R"({"itemId":")" + third->second + R"(","itemType":99})";
    board[std::to_string(third->first)] = unknownKind;
    board["abc"] = "x";
    engine::Prefs::SetString("GamePlayDataManager", engine::json::Dump(saved));

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Start();
        EXPECT_EQ(Items(), before);  // the two made anew from their definitions, the rest as saved
        std::string cells = std::string("GamePlayDataManager.") + kBoardKey + ".BoardData.";
        EXPECT_EQ(engine::Prefs::GetString(cells + std::to_string(first->first) + ".damaged"), kindMismatch);
        EXPECT_EQ(engine::Prefs::GetString(cells + std::to_string(second->first) + ".damaged"),
                  savedAsSource);
        EXPECT_EQ(engine::Prefs::GetString(cells + std::to_string(third->first) + ".damaged"), unknownKind);
        EXPECT_EQ(engine::Prefs::GetString(cells + "abc.damaged"), "\"x\"");
    }
}

}  // namespace
