/*
 * Plays the daily reward calendar in-process, from a seeded save to a paid claim. The served
 * configuration and the stored player record describe the same calendar, so the expected payment
 * is the same whichever of them is read. Each test first waits until the view is active, because
 * the helpers expect it to exist, then steps game time and reads the live view, the wallet and the
 * preferences between steps. One test follows the card timing through a claim, the other leaves
 * with the back key and checks that the reward is still waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"
#include "game/MainGame/Features/DailyReward/DailyRewardPlayerData.h"
#include "game/MainGame/Features/DailyReward/DailyRewardView.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/GameRun.h"

namespace {

using engine::json::Value;
using game::DailyRewardCardView;
using game::DailyRewardView;

constexpr const char* kView = "GameplayCanvas/DailyRewardView";

// Four calendars of seven days from level 5; day d of calendar c pays c * 10 + d + 1 coins.
std::string FourCalendars() {
    // Each day of each calendar has its own amount, so a payment tells which day was paid.
    // Counting both from zero, day 2 of calendar 3 pays 3 * 10 + 2 + 1 = 33, while day 2 of
    // calendar 0 pays 3.
    Value calendars = Value::array();
    for (int c = 0; c < 4; ++c) {
        Value days = Value::array();
        for (int d = 0; d < 7; ++d)
            days.push_back(
                {{"rewards", Value::array({{{"rewardId", "Coin"}, {"quantity", c * 10 + d + 1}}})}});
        calendars.push_back({{"dayRewardDatas", days}});
    }
    return engine::json::Dump(
        Value{{"isEnable", true}, {"unlockLevel", 5}, {"dailyRewardDataSet", calendars}});
}

/// The whole game in-process for a level-5 player on calendar 3 of four (two
/// characters, so the second dresses it) with days 1 and 2 claimed, on a new
/// date: the calendar opens by itself on its third day.
class DailyRewardE2ETest : public GameRun {
protected:
    // The base is built without a start, because the settings, seed and clock have to be set
    // before Boot.
    DailyRewardE2ETest() : GameRun(NotStarted{}) {
        game::GameSettings::Use(RemoteFileSettings(data.Path(), {{"dailyrewardconfig", FourCalendars()}}));
        options.seed = 4;
        options.clock = "2024-05-01T08:00:00Z";
        Boot(true, [] {
            Value synced = {
                {"Currency", R"({"Coin":{"value":100},"XP Level":{"value":5},"XP Point":{"value":0}})"}};
            engine::Prefs::SetString("CurrencyDataManager", engine::json::Dump(synced));
            game::DailyRewardDataSet calendar;
            // 31 + d equals 3 * 10 + d + 1, the amounts FourCalendars gives its last calendar.
            for (int d = 0; d < 7; ++d)
                calendar.dayRewardDatas.push_back({{game::RewardData("Coin", 31 + d)}});
            game::DailyRewardPlayerData record(calendar);
            record.lastClaimedDay = 2;
            record.dailyRewardDataSetIndex = 3;
            // The test needs a value that cannot equal the current date, and a text that is no
            // date meets that.
            record.lastClaimDate = "the day before";
            engine::Prefs::SetString(game::PrefsKeys::DAILY_REWARD_PLAYER_DATA, engine::json::Write(record));
        });
    }

    // Dereferences the lookup directly, so call it only after a wait has found the view.
    static DailyRewardView& View() { return *game::GameplayUIManager::TryGetView<DailyRewardView>(); }
    // k counts from zero and at() throws past the last card, while Path counts cards from one:
    // Card(2) and Path(3, ...) are the same card.
    static DailyRewardCardView& Card(int k) { return *View()._dailyRewardCardViews.at(k).Get(); }
    static bool Playing(const DailyRewardCardView& card, std::string_view state) {
        const engine::Animator* animator = card.rewardCardAnim.Get();
        // A missing animator counts as not playing, so a false result alone does not prove that
        // the card has one.
        return animator != nullptr && animator->GetCurrentAnimatorStateInfo().IsName(state);
    }
    std::string Path(int card, const std::string& part) {
        return std::string(kView) + "/Panel/Card" + std::to_string(card) + "/" + part;
    }
};

TEST_F(DailyRewardE2ETest, TheThirdDayOpensOnTimeOverTwoClaimedDaysAndTheSecondCharacter) {
    // Looked for often: the card timings below count from the opening.
    ASSERT_TRUE(RunUntil(
        [] {
            // The view may not exist in the first steps, so null has to be tested before IsActive.
            DailyRewardView* view = game::GameplayUIManager::TryGetView<DailyRewardView>();
            return view != nullptr && view->IsActive();
        },
        15.0, 0.05));
    // Two claimed days make the zero-based index 2 the next day to claim, which is the third card.
    EXPECT_EQ(View().currentDay, 2);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const bool claimed = k < 2;
        EXPECT_EQ(Active(Path(k + 1, "Tick")), claimed);
        EXPECT_EQ(Active(Path(k + 1, "Blur")), claimed);
        EXPECT_EQ(Active(Path(k + 1, "CardHider")), !claimed);
        EXPECT_EQ(Card(k)._rewardViews[0].Get()->RewardImage()->material != nullptr, claimed);
        EXPECT_EQ(Card(k)._dayText.Get()->text(), std::to_string(k + 1));
    }
    const std::string theo = std::string(kView) + "/Panel/Stage/Theo";
    EXPECT_TRUE(Active(theo));
    EXPECT_FALSE(Active(std::string(kView) + "/Panel/Stage/Rosa"));
    // Claimed days show their new items, and the third day keeps its old one until the claim below
    // swaps it.
    EXPECT_TRUE(Active(theo + "/Day1New1"));
    EXPECT_TRUE(Active(theo + "/Day2New1"));
    EXPECT_FALSE(Active(theo + "/Day2Old1"));
    EXPECT_FALSE(Active(theo + "/Day3New1"));
    EXPECT_TRUE(Active(theo + "/Day3Old1"));

    // 0.8 s after the opening the third card glows; 1.1 s later it opens.
    harness->RunGameSeconds(0.7);
    // With a 0.05 s polling step the view is noticed up to 0.05 s late, so this is 0.7 to 0.75 s
    // after the opening, before the glow at 0.8 s. The next step lands at 0.9 to 0.95 s, after it.
    EXPECT_FALSE(Playing(Card(2), DailyRewardCardView::CLAIMABLE_CARD_ANIMATION));
    harness->RunGameSeconds(0.2);
    EXPECT_TRUE(Playing(Card(2), DailyRewardCardView::CLAIMABLE_CARD_ANIMATION));
    EXPECT_TRUE(Active(Path(3, "ClaimableGlow")));
    harness->RunGameSeconds(0.95);
    // About 1.85 s after the opening, just short of 0.8 + 1.1 = 1.9 s. The following 0.2 s crosses
    // that mark.
    EXPECT_TRUE(Playing(Card(2), DailyRewardCardView::CLAIMABLE_CARD_ANIMATION));
    harness->RunGameSeconds(0.2);
    EXPECT_TRUE(Playing(Card(2), DailyRewardCardView::CLAIM_ANIMATION_ID));
    EXPECT_FALSE(Active(Path(3, "ClaimableGlow")));
    harness->RunGameSeconds(0.6);
    EXPECT_FALSE(Active(Path(3, "CardHider")));

    // The claim: the day's group has old items, so the coins arrive 3.3 s after the tap.
    const int coins = game::DataManager::Coin();
    View().OnClaim();
    harness->RunGameSeconds(3.2);
    // Checked on both sides of the payment: nothing at 3.2 s, the 33 coins by 3.45 s.
    EXPECT_EQ(game::DataManager::Coin(), coins);
    EXPECT_TRUE(View().IsActive());
    harness->RunGameSeconds(0.25);
    EXPECT_EQ(game::DataManager::Coin(), coins + 33);
    EXPECT_TRUE(Active(theo + "/Day3New1"));
    // Read back from the preferences and not from the view, so this proves that the claim was
    // saved.
    const game::DailyRewardPlayerData stored = engine::json::Read<game::DailyRewardPlayerData>(
        engine::Prefs::GetString(game::PrefsKeys::DAILY_REWARD_PLAYER_DATA));
    EXPECT_EQ(stored.lastClaimedDay, 3);
    EXPECT_FALSE(stored.IsRewardReady);
    EXPECT_EQ(View().currentDay, 3);
    ASSERT_TRUE(RunUntil([] { return !View().IsActive(); }, 3.0));
}

TEST_F(DailyRewardE2ETest, TheBackKeyInClaimModeHidesWithoutAClaim) {
    ASSERT_TRUE(RunUntil([] {
        DailyRewardView* view = game::GameplayUIManager::TryGetView<DailyRewardView>();
        return view != nullptr && view->IsActive();
    }));
    // Long enough to pass the 1.9 s at which the claimable card opens, so the key arrives with the
    // claim on offer.
    harness->RunGameSeconds(2.5);
    const int coins = game::DataManager::Coin();
    harness->Key("Escape");
    ASSERT_TRUE(RunUntil([] { return !View().IsActive(); }, 3.0));
    EXPECT_EQ(game::DataManager::Coin(), coins);
    EXPECT_TRUE(game::DailyRewardManager::Instance()->IsRewardAvailable());
    EXPECT_TRUE(Active("TopBarCanvas/TopBar"));
}

}  // namespace
