/*
 * Checks how the current level is set, kept and read back. One test sets a level on a running
 * board, then leaves and enters again to see it come from the save; the other hands damaged
 * records straight to the function that reads the number.
 */
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/MainGame/Progression/ProgressionSession.h"

namespace game::testing {
namespace {

class CoreLevelManagerTest : public ::testing::Test {
protected:
    CoreLevelManagerTest() { engine::Prefs::Use(nullptr); }
    ~CoreLevelManagerTest() override {
        // The session is destroyed first, while the prefs it works with are still installed.
        session.reset();
        engine::Prefs::Use(nullptr);
    }
    CoreLevelManager& Levels() { return *CoreLevelManager::Instance(); }

    std::unique_ptr<ProgressionSession> session = std::make_unique<ProgressionSession>();
};

TEST_F(CoreLevelManagerTest, SetCurrentLevelSwitchesTheCurrentLevelAtOnceAndIsWhatTheNextEntryLoads) {
    session->EnterBoard({});
    // Nothing has been saved yet, so this entry starts without a record.
    EXPECT_FALSE(Levels().IsLevelRecordFromSave());
    Levels().SetCurrentLevel(3);
    EXPECT_EQ(Levels().CurrentLevelNo(), 3);

    session->LeaveBoard();
    session->EnterBoard({});
    EXPECT_TRUE(Levels().IsLevelRecordFromSave());
    EXPECT_EQ(Levels().CurrentLevelNo(), 3);
}

TEST_F(CoreLevelManagerTest, ADamagedLevelNumberReadsAsTheFirstLevel) {
    engine::LogCapture log;
    // A missing number, one of the wrong type and one below the first level all have to end at 1.
    for (const char* fields : {R"({})", R"({"levelNo": "x"})", R"({"levelNo": 0})"}) {
        SCOPED_TRACE(fields);
        LevelPlayerData record = engine::json::Parse(fields).get<LevelPlayerData>();
        EXPECT_EQ(CoreLevelManager::LevelNoOf(record), 1);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "levelNo"));
}

}  // namespace
}  // namespace game::testing
