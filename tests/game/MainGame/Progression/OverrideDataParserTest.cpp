/*
 * Checks the one-time grant given on entering a board. A bind pairs a level with an item, and a
 * first entry pays the binds up to the player's level and sets the HasParsedData preference so
 * that later entries pay nothing. Sessions are torn down and rebuilt over the same preferences to
 * act out a restart, including one from a restored cloud copy. The last test checks loading the
 * binds and the errors for bad ones.
 */
#include "game/MainGame/Progression/OverrideDataParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/MainGame/Progression/ProgressionSession.h"

namespace game::testing {
namespace {

class OverrideDataParserTest : public ::testing::Test {
protected:
    // The preferences are emptied before the session is built, so it starts as a new player.
    OverrideDataParserTest() {
        engine::Prefs::Use(nullptr);
        Restart();
    }
    ~OverrideDataParserTest() override {
        session.reset();
        engine::Prefs::Use(nullptr);
    }
    // The old session goes first. Assigning straight away would build the new one while the old
    // still lived, leaving two engine worlds at once.
    void Restart() {
        session.reset();
        session = std::make_unique<ProgressionSession>();
    }
    int Amount(const char* id) { return session->wallet().GetRewardValue(id); }
    int Gifts() { return session->save.gifts->GetItemCount("L1_Flower"); }
    static int HasParsedData() { return engine::Prefs::GetInt("HasParsedData", 0); }

    // Level 1 gets the gem and the flower, level 3 gets all three. The level 3 bind sits between
    // the others, so the grant cannot stop at the first bind that is too high.
    const std::vector<ForceRewardBind> binds{{1, {"Gem"}}, {3, {"Coin"}}, {1, {"L1_Flower"}}};
    std::unique_ptr<ProgressionSession> session;
};

TEST_F(OverrideDataParserTest, ANewPlayerIsGrantedTheBindsOfTheirLevelOnceOnTheFirstEntry) {
    struct Case {
        int xpLevel;
        int coins;
    } cases[] = {{1, kCoins}, {3, kCoins + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xpLevel);
        // The flag set by the previous case would block this one's grant, so each case starts from
        // empty preferences.
        engine::Prefs::Use(nullptr);
        Restart();
        DataManager::SetExperienceLevel(c.xpLevel);

        session->EnterBoard(binds);
        EXPECT_EQ(Amount("Gem"), kGems + 1);
        EXPECT_EQ(Amount("Coin"), c.coins);
        EXPECT_EQ(Gifts(), 1);  // a gift id waits in the gift box
        EXPECT_EQ(HasParsedData(), 1);
        EXPECT_EQ(CoreLevelManager::Instance()->CurrentLevelNo(), 1);

        session->LeaveBoard();
        session->EnterBoard(binds);
        EXPECT_EQ(Amount("Gem"), kGems + 1);
        EXPECT_EQ(Gifts(), 1);
    }
}

TEST_F(OverrideDataParserTest, ARestoredCloudCopyKeepsItsOrderLevelAndIsGrantedNothingAgain) {
    session->EnterBoard(binds);
    CoreLevelManager::Instance()->SetCurrentLevel(4);  // played on
    int gems = Amount("Gem");
    // Taken after the level was raised to 4, so the copy carries both that level and the items
    // already granted.
    OrderedTextMap cloud = session->save.saves->GetLatestCloudSyncData();

    // Sign out (every preference goes), sign in again and take the cloud
    // copy, which is written under each data manager's id; then the restart.
    session.reset();
    engine::Prefs::DeleteAll();
    for (const auto& [id, text] : cloud.Entries())
        engine::Prefs::SetString(id, text);
    // The flag is not part of the cloud copy, so it cannot be what stops a second grant. The entry
    // below has to tell from the restored data that this player is not new, and then set the flag
    // without paying.
    ASSERT_EQ(HasParsedData(), 0);
    Restart();

    session->EnterBoard(binds);
    EXPECT_EQ(CoreLevelManager::Instance()->CurrentLevelNo(), 4);
    EXPECT_EQ(CoreLevelManager::LevelNoOf(CoreLevelManager::Instance()->GetLevelPlayerData()), 4);
    EXPECT_EQ(Amount("Gem"), gems);
    EXPECT_EQ(Gifts(), 1);
    EXPECT_EQ(HasParsedData(), 1);
}

// The board is built by hand without a CoreLevelManager. The parser must then leave the flag at 0
// as well as pay nothing, or the player would lose the grant for good.
TEST_F(OverrideDataParserTest, WithoutAnOrderLevelTheGrantWaitsForTheNextEntry) {
    engine::GameObject& board = engine::GameObject::Create("Board");
    board.AddComponent<OverrideDataParser>().forceRewardBinds = binds;
    board.GetComponent<OverrideDataParser>()->ParseDataForOldUsers();
    EXPECT_EQ(Amount("Gem"), kGems);
    EXPECT_EQ(HasParsedData(), 0);
}

TEST_F(OverrideDataParserTest, TheGamesBindsLoadAndBadOnesNameTheField) {
    engine::ContentFolder content(std::string(BLOOMVALE_SOURCE_DIR) + "/content");
    EXPECT_FALSE(
        OverrideDataParser::LoadForceRewardBinds(content.Open(OverrideDataParser::kContentFile)).empty());

    // Levels start at 1, and the id None does not count as an item.
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({})", "forceRewardBinds"},
        {R"({"forceRewardBinds": [{"level": 0, "itemId": {"stringId": "Gem"}}]})",
         "forceRewardBinds[0].level"},
        {R"({"forceRewardBinds": [{"level": 1, "itemId": {"stringId": "None"}}]})",
         "forceRewardBinds[0].itemId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            OverrideDataParser::LoadForceRewardBinds(
                engine::ContentFile::FromText("Progression/Test", c.text));
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}

}  // namespace
}  // namespace game::testing
