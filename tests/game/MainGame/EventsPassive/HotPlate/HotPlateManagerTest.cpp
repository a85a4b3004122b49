/*
 * Drives the hot plate manager through whole games: starting free or paid, picking plates, meeting
 * the fish, reviving, collecting rewards, and being paid or giving up. The fixture shares one data
 * asset with the manager, so a test changes the rules by editing that asset, and sets the
 * manager's current record directly to reach a given state. Random draws are seeded and time moves
 * only when a test passes it. Where chance remains, tests pin the range, repeat the draw or
 * compare against a lower bound.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/clock/Clocks.h"
#include "engine/clock/FakeClock.h"
#include "engine/math/Random.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Type = HotPlateRoundType;

// Each reward has a single quantity, so the one index entry has to lead the rounds in use to
// column 0. The grand prize of 25 gems is larger than any plate reward, which makes its payment
// stand out in the wallet.
HotPlateRewardSetDataSO Table() {
    HotPlateRewardSetDataSO table;
    table.quantityIndexDataList = {{1, 99, 0}};
    auto set = [](const char* id, int quantity) { return PlateRewardSet{{{ComponentId(id), {quantity}}}}; };
    table.normalPlateRewardSetList = {set("Gem", 2), set("L1_Flower", 1), set("Energy", 3), set("Coin", 4)};
    table.jackpotPlateRewardSetList = {set("Gem", 5), set("Coin", 9), set("Energy", 7), set("Gem", 6)};
    table.finalRoundReward = RewardData("Gem", 25);
    return table;
}

/// The game's manager over a wallet and a save store, on a game clock held
/// at Monday 10:00, with an asset made here: the rounds each test needs.
class HotPlateManagerTest : public ::testing::Test {
protected:
    // The store and the clock are put in place before the session and the managers are made, so
    // these start on the test's own save data and time. LoadData comes after the asset is
    // assigned.
    HotPlateManagerTest() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
        CustomTime::startTime = DateTime(2024, 5, 6, 10, 0, 0, 0, DateTimeKind::Utc);
        CustomTime::SetTickTime();
        session = std::make_unique<testing::WalletSession>();
        engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        game = &engine::GameObject::Create("FeatureManagers").AddComponent<HotPlateManager>();
        data = std::make_shared<HotPlateDataSO>();
        data->isEnable = true;
        data->minFishCount = 2;
        data->maxFishCount = 5;
        data->numberOfSafeRoundsWhenPurchasedUsingTicket = 3;
        data->numberOfSafeRoundsWhenPurchasedUsingGem = 3;
        data->gemRevivePriceList = {10, 20, 40};
        data->_defaultRewardDataSO = Table();
        Rounds({{1, Type::Normal, 1, 0.0f, 3}, {2, Type::Normal, 1, 0.0f, 4}, {3, Type::Final, 0, 0.0f, 1}});
        // The manager gets the same object the fixture keeps, so later edits through data or
        // Rounds reach it without a reload.
        game->hotPlateDataSO = data;
        game->LoadData();
        // Seeded last, so each test begins at the same point of the random sequence whatever the
        // set-up has drawn.
        engine::Random::InitState(11);
    }
    // The session goes first, while the clock and the store are still installed. Both are global
    // settings and are then cleared so that they do not reach into the next test.
    ~HotPlateManagerTest() override {
        session.reset();
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    void Rounds(std::vector<HotPlateRoundData> rounds) { data->hotPlateRoundDataList = std::move(rounds); }
    // The fake clock takes an absolute reading, so the steps are summed in millis_: Pass(1.0) and
    // then Pass(3599.0) set 1000 and 3600000. Fractions of a millisecond are cut off.
    void Pass(double seconds) {
        millis_ += static_cast<std::int64_t>(seconds * 1000.0);
        device->SetMonotonicMillis(millis_);
    }
    int Wallet(const char* id) { return session->wallet->GetRewardValue(id); }
    // Picks the first plate in play; without the plate view every step answers at once.
    void Pick() { game->OnPlateClick(game->PlatesInPlay().front()); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 5, 6, 10, 0, 0, 0, DateTimeKind::Utc));
    std::int64_t millis_ = 0;
    std::unique_ptr<testing::WalletSession> session;
    std::shared_ptr<HotPlateDataSO> data;
    HotPlateManager* game = nullptr;
};

// The cases fix which rule wins. Round type and safe rounds come before the counter: a jackpot
// round with a counter of 9 gives no fish although the maximum is 5, and neither does round 3 of 3
// safe ones. After that a counter of 0 or less rules the fish out, one of 5 or more forces it, and
// only in between does the probability decide.
TEST_F(HotPlateManagerTest, TheFishDecision) {
    struct Case {
        const char* name;
        Type type;
        float probability;
        int round, safeRounds, fishCount;
        bool fish;  // on every one of the draws
    } cases[] = {
        {"a safe round of a paid game", Type::Normal, 100.0f, 3, 3, 9, false},
        {"past the safe rounds", Type::Normal, 100.0f, 4, 3, 1, true},
        {"a counter at 0", Type::Normal, 100.0f, 1, 0, 0, false},
        {"a counter below 0", Type::Normal, 100.0f, 1, 0, -2, false},
        {"a jackpot round", Type::Jackpot, 100.0f, 1, 0, 9, false},
        {"a Safe round", Type::Safe, 100.0f, 1, 0, 9, false},
        {"the final round", Type::Final, 100.0f, 1, 0, 9, false},
        {"a counter at the maximum", Type::Normal, 0.0f, 1, 0, 5, true},
        {"a counter past the maximum", Type::Normal, 0.0f, 1, 0, 8, true},
        {"probability 0", Type::Normal, 0.0f, 1, 0, 4, false},
        {"probability 100", Type::Normal, 100.0f, 1, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<HotPlateRoundData> rounds;
        // Rounds 1 to 4 are made alike because the cases go up to round 4. A final round gets one
        // plate, the others three.
        for (int n = 1; n <= 4; ++n)
            rounds.push_back({n, c.type, 0, c.probability, c.type == Type::Final ? 1 : 3});
        Rounds(rounds);
        game->hotPlateCurrentData.roundNumber = c.round;
        game->hotPlateCurrentData.safeRoundCount = c.safeRounds;
        game->hotPlateCurrentData.fishCount = c.fishCount;
        // With these inputs chance must play no part, so each of the 50 draws has to agree; the
        // first that does not ends the test.
        for (int draw = 0; draw < 50; ++draw)
            ASSERT_EQ(game->CanGiveFish(), c.fish);
    }
    // In between, the round's probability is a share of 100 draws.
    Rounds({{1, Type::Normal, 0, 30.0f, 3}});
    game->hotPlateCurrentData = HotPlateCurrentData{};
    // A counter of 1 is above 0 and below the maximum of 5, so neither fixed rule applies and the
    // probability alone is measured.
    game->hotPlateCurrentData.fishCount = 1;
    int fish = 0;
    for (int draw = 0; draw < 2000; ++draw)
        fish += game->CanGiveFish() ? 1 : 0;
    // 30 percent of 2000 draws is 600. The standard deviation is about 20, so a margin of 90 is
    // more than four times that.
    EXPECT_NEAR(fish, 600, 90);
}

TEST_F(HotPlateManagerTest, APaidGameStartsItsCounterBelowTheDrawAndNeverFishesInItsSafeRounds) {
    // Equal bounds leave 5 as the only possible draw. The paid game then starts at 2, which is 3
    // below the draw, as many as it has safe rounds.
    data->minFishCount = data->maxFishCount = 5;
    Rounds({{1, Type::Normal, 0, 100.0f, 3},
            {2, Type::Normal, 0, 100.0f, 3},
            {3, Type::Normal, 0, 100.0f, 3},
            {4, Type::Normal, 0, 100.0f, 3},
            {5, Type::Final, 0, 0.0f, 1}});
    game->StartNewHotPlateUsingTicket();
    EXPECT_EQ(game->hotPlateCurrentData.fishCount, 2);
    EXPECT_EQ(game->hotPlateCurrentData.safeRoundCount, 3);
    // Each pick without a fish moves the game on one round, so three picks end in round 4. With a
    // probability of 100 and a counter above 0, only the safe rounds hold the fish back here.
    for (int round = 1; round <= 3; ++round) {
        Pick();
        EXPECT_FALSE(game->isFishRevealInThisRound) << round;
    }
    EXPECT_EQ(game->hotPlateCurrentData.roundNumber, 4);
    Pick();  // probability 100 and a counter above 0: the fish
    EXPECT_TRUE(game->isFishRevealInThisRound);

    // A free game starts on the draw itself: at the maximum its first ordinary pick is a fish.
    game->StartNewFreeHotPlateGame();
    EXPECT_EQ(game->hotPlateCurrentData.fishCount, 5);
    EXPECT_EQ(game->hotPlateCurrentData.safeRoundCount, 0);
    Pick();
    EXPECT_TRUE(game->isFishRevealInThisRound);
}

TEST_F(HotPlateManagerTest, AnOrdinaryRoundShowsOneFishUnderThePickOrAnotherPlate) {
    Rounds({{1, Type::Safe, 0, 0.0f, 4}, {2, Type::Final, 0, 0.0f, 1}});
    game->StartNewFreeHotPlateGame();
    game->clickedPlateId = 2;
    std::set<int> under;
    // Three plates are left for the fish. Over 200 draws the chance of one of them never coming up
    // is negligible, so the exact set can be expected.
    for (int draw = 0; draw < 200; ++draw) {
        const int fish = game->OtherPlateForFish();
        EXPECT_NE(fish, 2);
        under.insert(fish);
    }
    EXPECT_EQ(under, (std::set<int>{0, 1, 3}));
    // Two other rewards, the pick and the fish make up the four plates. With the fish at 0 and the
    // pick at 2, the others fill the gaps in list order: Coin goes to plate 1 and Gem to plate 3.
    game->currentRoundRewardDataList = {RewardData("Coin", 1), RewardData("Gem", 1)};
    game->clickPlateReward = RewardData("Energy", 3);
    const std::vector<HotPlateContent> plates = game->FillPlates(0);
    ASSERT_EQ(plates.size(), 4u);
    EXPECT_TRUE(plates[0].fish);
    EXPECT_EQ(plates[1].reward, RewardData("Coin", 1));
    EXPECT_EQ(plates[2].reward, RewardData("Energy", 3));  // the pick
    EXPECT_EQ(plates[3].reward, RewardData("Gem", 1));
}

TEST_F(HotPlateManagerTest, ReviveRisesInPriceClearsTheCounterAndThePickAfterItNeverFishes) {
    // A draw of 5 meets the maximum of 5, so the first pick is a fish although the round's
    // probability is 0.
    data->minFishCount = data->maxFishCount = 5;
    game->StartNewFreeHotPlateGame();
    const std::vector<int> expected = {10, 20, 40, 40};
    // The price is read before the count is raised, so each pass sees the price after that many
    // revives: 10, 20, 40, and then 40 again because the last price holds once the list runs out.
    for (std::size_t revive = 0; revive < expected.size(); ++revive) {
        EXPECT_EQ(game->GetGemRevivePrice(), expected[revive]) << revive;
        game->hotPlateCurrentData.gemReviveCount = static_cast<int>(revive) + 1;
    }
    // Four revives are counted by now, far past a list of one, and the price is still its last
    // entry.
    data->gemRevivePriceList = {7};
    EXPECT_EQ(game->GetGemRevivePrice(), 7);

    // A new game drops the four revives set by hand above, which is why the count after the revive
    // below is 1.
    game->StartNewFreeHotPlateGame();
    Pick();
    ASSERT_TRUE(game->isFishRevealInThisRound);
    // Noted before the revive and the next pick, since clickedPlateId follows the latest click.
    const int fishPlate = game->clickedPlateId;
    game->ReviveUsingGem();
    EXPECT_EQ(game->hotPlateCurrentData.gemReviveCount, 1);
    EXPECT_TRUE(game->gemReviveUsed);
    EXPECT_EQ(game->hotPlateCurrentData.fishCount, 0);
    // Round 1 has plates 0, 1 and 2, and Pick takes the first one in play, so plate 0 hid the
    // fish.
    EXPECT_EQ(game->PlatesInPlay(), (std::vector<int>{1, 2}));  // the fish plate left play
    EXPECT_NE(fishPlate, game->PlatesInPlay().front());
    Pick();  // the same round again: a reward, then round 2
    EXPECT_EQ(game->hotPlateCurrentData.roundNumber, 2);
    EXPECT_EQ(game->hotPlateCurrentData.rewardDataList.size(), 1u);
    EXPECT_FALSE(game->gemReviveUsed);
    // Counter 0 grows by 1 (not by the offset) as the next round begins.
    EXPECT_EQ(game->hotPlateCurrentData.fishCount, 1);
    EXPECT_FALSE(game->isFishRevealInThisRound);
}

TEST_F(HotPlateManagerTest, CollectedRewardsSumByIdWithCurrenciesInFrontAndItemsAtTheEnd) {
    game->StartNewFreeHotPlateGame();
    // A reference to the game's own list, so the check at the end sees what each GiveReward did to
    // it.
    std::vector<RewardData>& row = game->hotPlateCurrentData.rewardDataList;
    for (const RewardData& picked :
         {RewardData("L1_Flower", 1), RewardData("Gem", 2), RewardData("Energy", 3), RewardData("Gem", 4),
          RewardData("L2_Flower", 1), RewardData("L1_Flower", 2)}) {
        game->clickPlateReward = picked;
        bool done = false;
        game->GiveReward([&done] { done = true; });
        EXPECT_TRUE(done);
    }
    // Gem goes in front of L1_Flower, then Energy in front of Gem. The second Gem adds 4 to the 2
    // already there without moving it, L2_Flower joins at the end, and the second L1_Flower raises
    // the first to 3.
    EXPECT_EQ(row, (std::vector<RewardData>{RewardData("Energy", 3), RewardData("Gem", 6),
                                            RewardData("L1_Flower", 3), RewardData("L2_Flower", 1)}));
    EXPECT_EQ(HotPlateManager::GetPriorityItemsRewardIndex(RewardData("Coin", 1)), 0);
}

TEST_F(HotPlateManagerTest, FinishingTheLastRoundPaysEverythingOnceAndAClaimAfterPaysNothing) {
    const int gems = Wallet("Gem");
    game->StartNewFreeHotPlateGame();
    game->hotPlateCurrentData.fishCount = 0;  // no fish on the way: probability 0, counter low
    Pick();
    Pick();
    ASSERT_EQ(game->hotPlateCurrentData.roundNumber, 3);
    const int coinsBefore = Wallet("Coin");
    Pick();  // the final round: the grand prize, then the game is won
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_TRUE(game->hotPlateCurrentData.rewardDataList.empty());
    // A lower bound, because the two ordinary picks are random and may have added gems to the
    // grand prize of 25.
    EXPECT_GE(Wallet("Gem"), gems + 25);
    // Taken after the payout, so that neither the extra claim nor the click on a finished game may
    // change it.
    const int gemsPaid = Wallet("Gem");
    EXPECT_TRUE(game->ClaimReward().empty());
    game->OnPlateClick(0);
    EXPECT_EQ(Wallet("Gem"), gemsPaid);
    EXPECT_GE(Wallet("Coin"), coinsBefore);

    // A game given up (or its view closed) pays nothing of what it collected.
    game->StartNewFreeHotPlateGame();
    // The free game's draw can be as high as 5, which would force a fish on this first pick; 0
    // rules it out.
    game->hotPlateCurrentData.fishCount = 0;
    Pick();
    ASSERT_FALSE(game->hotPlateCurrentData.rewardDataList.empty());
    // Read while a reward is collected but not yet paid, so any rise after EndGame would show that
    // it was paid after all.
    const int coins = Wallet("Coin"), energy = Wallet("Energy");
    game->EndGame();
    EXPECT_TRUE(game->ClaimReward().empty());
    EXPECT_EQ(Wallet("Gem"), gemsPaid);
    EXPECT_EQ(Wallet("Coin"), coins);
    EXPECT_EQ(Wallet("Energy"), energy);
}

TEST_F(HotPlateManagerTest, TheFreeGameRenewsAtTheResetHourTodayOrTomorrow) {
    // A new record holds the moment it was made: free once the clock has moved on.
    EXPECT_FALSE(game->IsFreeHotPlateAvailable());
    Pass(1.0);
    EXPECT_TRUE(game->IsFreeHotPlateAvailable());
    struct Case {
        int resetHour;
        DateTime next;
    } cases[] = {
        {10, DateTime(2024, 5, 7, 10)},  // started at the reset hour: tomorrow
        {9, DateTime(2024, 5, 7, 9)},    // after it: tomorrow
        {0, DateTime(2024, 5, 7, 0)},   {11, DateTime(2024, 5, 6, 11)},  // before it: today
        {23, DateTime(2024, 5, 6, 23)},
    };
    // Game time stays at 10:00:01 through these cases. Hours 0, 9 and 10 have already begun today
    // and give 7 May; 11 and 23 are still ahead and give 6 May.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resetHour);
        data->hotplateDayResetHour = c.resetHour;
        game->StartNewFreeHotPlateGame();
        // Comparing ticks leaves the kind of the two times out of it, which the expected values do
        // not state.
        EXPECT_EQ(game->NextFreeHotPlateAvailableTime().Ticks(), c.next.Ticks());
        EXPECT_FALSE(game->IsFreeHotPlateAvailable());
        // Kept: a new start reads the same moment.
        EXPECT_EQ(GlobalDataSavingManager::Instance()
                      ->GetHotPlateSavedData()
                      ->nextFreeHotPlateAvailableTime.Ticks(),
                  c.next.Ticks());
    }
    data->hotplateDayResetHour = 11;
    game->StartNewFreeHotPlateGame();
    // From 10:00:01, 3599 seconds lead to exactly 11:00:00. The game becomes free only when that
    // moment has passed, one second later.
    Pass(3599.0);  // 11:00 itself is not yet earlier than now
    EXPECT_FALSE(game->IsFreeHotPlateAvailable());
    Pass(1.0);
    EXPECT_TRUE(game->IsFreeHotPlateAvailable());
}

}  // namespace
}  // namespace game
