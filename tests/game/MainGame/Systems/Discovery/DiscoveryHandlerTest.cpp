/*
 * Runs the discovery book inside a board session whose starting board holds two records of the
 * same item. Entering the session is enough to record the discovery, so the tests begin with a
 * saved entry. They then follow that entry from discovered to claimed, comparing the book's
 * answers with what reached the preference store.
 */
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"

#include <gtest/gtest.h>

#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "tests/game/MainGame/Gameplay/Items/Sources/SourceSession.h"

namespace game {
namespace {

class DiscoveryHandlerTest : public ::testing::Test {
protected:
    DiscoveryHandlerTest() {
        testing::EnterWithSources(
            s, {3, 3, 3, 3, 3},
            testing::StartingBoard({3, 3, 3, 3, 3},
                                   {{0, testing::Record("L1_Flower")}, {1, testing::Record("L1_Flower")}}),
            true);
    }
    // Reads the stored text again at each call, so the checks see what was saved and not what the
    // handler holds in memory.
    engine::json::Value Saved() { return engine::json::Parse(engine::Prefs::GetString("DiscoveryData")); }

    testing::BoardSession s;
};

TEST_F(DiscoveryHandlerTest, AnItemIsRecordedOnceAsDiscoveredAndSavedPayingNothing) {
    const int coins = s.Coins();
    // The whole document is compared: the two L1_Flower records must leave one entry, in state 2,
    // and no other category.
    EXPECT_EQ(Saved(), engine::json::Parse(R"({"discoveryCategoryPlayerDatas":{"Flower":{
        "discoveryItemPlayerDatas":{"L1_Flower":{"itemState":2}}}}})"));
    EXPECT_EQ(s.Coins(), coins);
}

TEST_F(DiscoveryHandlerTest, ClaimingUnlocksAndTellsListenersButCreditsNothing) {
    DiscoveryHandler& book = *DiscoveryHandler::Instance();
    const int coins = s.Coins();
    int told = 0;
    book.RegisterOnRewardClaimAction(this, [&] { ++told; });
    EXPECT_TRUE(book.IsAnyRewardUnclaimedByCategory("Flower"));
    book.OnDiscoveryRewardClaim("L1_Flower", "Flower");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(s.Coins(), coins);
    EXPECT_FALSE(book.IsAnyRewardUnclaimedByCategory("Flower"));
    // The claim moves the saved state from 2 to 3, which is what ends the category's unclaimed
    // reward.
    EXPECT_EQ(Saved()["discoveryCategoryPlayerDatas"]["Flower"]["discoveryItemPlayerDatas"]["L1_Flower"]
                     ["itemState"],
              3);
    // Entries are found by category and then by id. Were the id alone the key, this call would put
    // the Flower entry back to Discovered and the last check would fail.
    book.SetData("L1_Flower", "Junk",
                 ItemState::Discovered);  // the same id in another category: its own entry
    EXPECT_TRUE(book.IsItemAlreadyDiscovered("L1_Flower", "Junk"));
    EXPECT_TRUE(
        book.GetDiscoveryCategoryPlayerData("Flower")->IsItemStateMatch("L1_Flower", ItemState::Unlocked));
}

}  // namespace
}  // namespace game
