#include "game/MainGame/Features/TreasureHunt/TreasureHuntHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/clock/Clocks.h"
#include "engine/clock/FakeClock.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntRewardView.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// A set of `cards` free cards; card c pays c + 1 of id.
TreasureHuntSetData Set(int cards, const std::string& id) {
    TreasureHuntSetData set;
    for (int c = 0; c < cards; ++c)
        set.cardDatas.push_back({{RewardData(id, c + 1)}, TreasureHuntPurchaseType::Free});
    return set;
}

/// The hunt over a wallet and a store: three sets of five free cards (coins,
/// gems, notes) from level 8 on a 24-hour period, on a game clock the test moves.
class TreasureHuntHandlerTest : public ::testing::Test {
protected:
    TreasureHuntHandlerTest() {
        engine::Prefs::Use(nullptr);
        engine::Clock::Use(device);
        session = std::make_unique<testing::WalletSession>();
        engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        asset->isEnable = true;
        asset->unlockAt = 8;
        asset->refreshInterval = 24;
        asset->treasureHuntSetDataSOs = {Set(5, "Coin"), Set(5, "Gem"), Set(5, "Note")};
        At(1, 15);
        Restart();
    }
    ~TreasureHuntHandlerTest() override {
        session.reset();
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }
    // A new run of the game: a fresh handler over the same store.
    void Restart() {
        if (hunt != nullptr) engine::Destroy(hunt->gameObject());
        session->engine.RunFrames(1);
        hunt = &engine::GameObject::Create("Features").AddComponent<TreasureHuntHandler>();
        hunt->treasureHuntAllSetSO = asset;
    }
    // That day of March 2024 at that hour, on the game clock.
    void At(int day, int hour, int minute = 0, int second = 0) {
        CustomTime::startTime = DateTime(2024, 3, day, hour, minute, second, 0, DateTimeKind::Utc);
        CustomTime::SetTickTime();
    }
    static TreasureHuntProgressData Stored() {
        return engine::json::Read<TreasureHuntProgressData>(
            engine::Prefs::GetString(PrefsKeys::TREASURE_HUNT_PROGRESS));
    }
    void PayTop() { hunt->PayCard(hunt->TopCardKey(), hunt->GetCurrentCardData().at(0).GetRewardDatas()); }

    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 3, 1, 15, 0, 0, 0, DateTimeKind::Utc));
    std::unique_ptr<testing::WalletSession> session;
    std::shared_ptr<TreasureHuntAllSetSO> asset = std::make_shared<TreasureHuntAllSetSO>();
    TreasureHuntHandler* hunt = nullptr;
};

TEST_F(TreasureHuntHandlerTest, TheFirstStartAtTheUnlockLevelCopiesSetZeroUntilTheNextMidnight) {
    hunt->Init(7);
    EXPECT_FALSE(hunt->IsStarted());
    EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeys::TREASURE_HUNT_PROGRESS));
    hunt->Init(8);  // a level change to the unlock level starts it at once
    EXPECT_TRUE(hunt->IsStarted());
    const TreasureHuntProgressData stored = Stored();
    EXPECT_EQ(stored.currentSetIndex, 0);
    EXPECT_EQ(stored.lastCollectedCardIndex, 0);
    EXPECT_EQ(stored.endTime, DateTime(2024, 3, 2, 0, 0, 0));
    ASSERT_TRUE(stored.treasureHuntCurrentSetData);
    EXPECT_EQ(stored.treasureHuntCurrentSetData->treasureHuntCardDatas.size(), 5u);
    EXPECT_EQ(hunt->GetCurrentCardData().size(), 3u);
    EXPECT_EQ(hunt->GetThirdCardData()->GetRewardDatas().at(0), RewardData("Coin", 3));
    EXPECT_EQ(hunt->GetEndTimeString(), "9h 0m");
}

TEST_F(TreasureHuntHandlerTest, AnEndedSetGivesWayToTheNextOnceHoweverLongTheAbsenceAndTheLastWraps) {
    hunt->Init(8);
    for (int i = 0; i < 3; ++i)
        PayTop();
    At(5, 10);  // three periods later
    Restart();
    hunt->Init(8);
    TreasureHuntProgressData stored = Stored();
    EXPECT_EQ(stored.currentSetIndex, 1);
    EXPECT_EQ(stored.lastCollectedCardIndex, 0);
    EXPECT_FALSE(stored.isCurrentSetComplete);
    EXPECT_EQ(stored.endTime, DateTime(2024, 3, 6, 0, 0, 0));
    EXPECT_EQ(hunt->GetCurrentCardData().at(0).GetRewardDatas().at(0), RewardData("Gem", 1));
    for (int day : {6, 7}) {
        At(day, 9);
        Restart();
        hunt->Init(8);
    }
    EXPECT_EQ(Stored().currentSetIndex, 0);
}

TEST_F(TreasureHuntHandlerTest, TakingEveryCardPaysEachOnceAndLeavesACompleteEmptySet) {
    hunt->Init(8);
    const int coins = DataManager::Coin();
    for (int i = 0; i < 5; ++i)
        PayTop();
    EXPECT_EQ(DataManager::Coin(), coins + 1 + 2 + 3 + 4 + 5);
    const TreasureHuntProgressData stored = Stored();
    EXPECT_TRUE(stored.isCurrentSetComplete);
    EXPECT_EQ(stored.lastCollectedCardIndex, 5);
    EXPECT_TRUE(stored.treasureHuntCurrentSetData->treasureHuntCardDatas.empty());
    EXPECT_TRUE(hunt->IsAllRewardClaimInCurrentSet());
    EXPECT_EQ(hunt->GetCurrentRemainingCardsLength(), 0);
}

TEST_F(TreasureHuntHandlerTest, APaymentAnsweredAfterARotationPaysItsOwnCardAndTakesNoOther) {
    hunt->Init(8);
    const TreasureHuntCardKey pressed = hunt->TopCardKey();
    const std::vector<RewardData> rewards = hunt->GetCurrentCardData().at(0).GetRewardDatas();
    At(2, 0, 0, 1);  // midnight passes while the ad plays
    hunt->RefreshAllData();
    ASSERT_EQ(hunt->CurrentSetIndex(), 1);
    const int coins = DataManager::Coin();
    hunt->PayCard(pressed, rewards);
    EXPECT_EQ(DataManager::Coin(), coins + 1);
    EXPECT_EQ(Stored().lastCollectedCardIndex, 0);
    EXPECT_EQ(Stored().treasureHuntCurrentSetData->treasureHuntCardDatas.size(), 5u);
    // A second answer for a card already taken takes nothing more either.
    const TreasureHuntCardKey top = hunt->TopCardKey();
    PayTop();
    hunt->PayCard(top, {});
    EXPECT_EQ(Stored().lastCollectedCardIndex, 1);
}

TEST_F(TreasureHuntHandlerTest, AnAdCardEarnedBeforeTheGameEndedLeavesTheHuntOnceAtTheNextStart) {
    hunt->Init(8);
    const std::string top = hunt->TopCardKey().ToText();
    // What the ad kept when it said "earned"; the game ended before its close.
    engine::Prefs::SetString(PrefsKeys::PENDING_AD_EFFECTS,
                             R"([{"feature":"TreasureHuntAdCard","key":")" + top + R"(","adId":"a"}])");
    Restart();  // the hunt wakes before its own start: the stored record as it stands
    EXPECT_EQ(Stored().lastCollectedCardIndex, 1);
    EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS));
    hunt->Init(8);
    EXPECT_NE(hunt->TopCardKey().ToText(), top);
    // A kept card that is no longer on top takes no other card.
    engine::Prefs::SetString(PrefsKeys::PENDING_AD_EFFECTS,
                             R"([{"feature":"TreasureHuntAdCard","key":")" + top + R"(","adId":"b"}])");
    Restart();
    EXPECT_EQ(Stored().lastCollectedCardIndex, 1);
    EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS));
}

TEST_F(TreasureHuntHandlerTest, ACardKeyReadsBackOnlyFromItsOwnText) {
    EXPECT_EQ(TreasureHuntCardKey::FromText(TreasureHuntCardKey{2, 4}.ToText()), (TreasureHuntCardKey{2, 4}));
    for (const char* text : {"", "2", "2:", ":4", "2:4x", "a:b", "2;4"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TreasureHuntCardKey::FromText(text).has_value());
    }
}

TEST(TreasureHuntRewardViewTest, InfiniteEnergyReadsAsMinutesAndTheRestAsACount) {
    EXPECT_EQ(TreasureHuntRewardView::CountText(RewardData("InfiniteEnergy", 3600)), "60m");
    EXPECT_EQ(TreasureHuntRewardView::CountText(RewardData("Coin", 25)), "x25");
}

}  // namespace
}  // namespace game
