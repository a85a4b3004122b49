/*
 * Runs the Halloween event through its life: record made, items unlocked, end, paid extension and
 * replacement of a stale record. The fixture puts the manager over a real wallet session and the
 * global saves, and the tests steer it by moving the game time with At and then calling Initialize
 * or a callback. Moving the time changes no record by itself, so the order of At and the call
 * matters. Results are read back from the saves, the wallet and the recorded analytics. A last
 * test covers the shipped asset and its date format without the fixture.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clocks.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenIntroductionView.h"
#include "game/MainGame/Shop/PurchaseIntent.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"
#include "tests/support/AnalyticsRecorder.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// S = 20 Oct 2025 00:00 local, seven days: E = 27 Oct 00:00.
const DateTime kStart(2025, 10, 20);
// Has to agree with the start date and duration set in the fixture: 20 October plus 7 days is 27
// October at 00:00.
const DateTime kEnd(2025, 10, 27);
constexpr const char* kToken = "HalloweenToken";

// Item ids are the character id plus the index of the cost, so Character("Ghost", {20, 30}, ...)
// has Ghost0 for 20 and Ghost1 for 30. The tests spell these ids out when they pay.
EventCharacterData Character(const std::string& id, std::vector<int> costs, std::vector<RewardData> rewards) {
    EventCharacterData character;
    character.characterId = ComponentId(id);
    character.title = id;
    character.rewards = std::move(rewards);
    for (std::size_t i = 0; i < costs.size(); ++i)
        character.items.push_back({ComponentId(id + std::to_string(i)), "", costs[i]});
    return character;
}

/// The manager over a wallet and the global saves, with a game clock the
/// test sets to any local moment; the asset is switched on from level 1.
class HalloweenManagerTest : public ::testing::Test {
protected:
    // The asset is filled and handed to the manager before the first frame runs, so that frame
    // already finds a complete container. The manager shares the asset with the fixture, which
    // lets a test change the unlock level or the characters afterwards.
    HalloweenManagerTest() {
        engine::Prefs::Use(nullptr);
        session = std::make_unique<testing::WalletSession>();
        engine::Clock::Use(device);
        CustomTime::userTimeZoneOffSet.SetValue(engine::TimeSpan(0));
        saves = &engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        asset->active = true;
        asset->unlockLevel = 1;
        asset->duration = 7;
        asset->startDate = "2025-10-20";
        asset->orderServeReward = RewardData(kToken, 5);
        asset->extensionIapData = "halloween_extension";
        asset->eventCharacters = {Character("Ghost", {20, 30}, {RewardData("Coin", 50)}),
                                  Character("Bat", {40}, {RewardData("Gem", 5)})};
        event = &engine::GameObject::Create("Features").AddComponent<HalloweenManager>();
        event->eventDataContainer = asset;
        session->engine.RunFrames(1);
    }
    // The session goes first, while the fake clock and the prefs it ran with are still in place.
    // Those are global and are reset after it, so that the next test does not inherit them.
    ~HalloweenManagerTest() override {
        session.reset();
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    // The time zone offset is zero, so a local moment can be stored as UTC unchanged. SetTickTime
    // comes after startTime because it has to work from the new value. The device clock stays
    // where it is.
    void At(DateTime local) {
        CustomTime::startTime = DateTime::SpecifyKind(local, DateTimeKind::Utc);
        CustomTime::SetTickTime();
    }
    std::optional<HalloweenPlayerData> Stored() const { return saves->GetHalloweenPlayerData(); }
    int Tokens() const { return session->wallet->GetRewardValue(kToken); }
    // The wallet is changed by a difference, which may be negative: going from 70 to 15 adds -55.
    void SetTokens(int value) { session->wallet->AddRewardValue(kToken, value - Tokens(), false); }
    // Asks for the reward at the current game time and also compares its contents, so a wrong
    // token or amount counts as not paying.
    bool PaysOrders() const {
        RewardData reward;
        return event->TryGetOrderServeReward(reward) && reward == RewardData(kToken, 5);
    }
    // Takes the tokens first and then reports the unlock, so rewards are handed out after the
    // price is gone. The cost is not compared with the asset here; the caller must pass the
    // matching one.
    void Pay(const std::string& itemId, int cost) {
        session->wallet->SubtractRewardValue(kToken, cost, false);
        event->OnItemUnlock(itemId);
    }
    /// A purchase asked for this edition's extension and not answered yet.
    void AskForExtension() {
        // The product id, the feature and the edition's start date are the same as in Bought, and
        // the date equals the asset's startDate. Writing the list replaces whatever intents were
        // stored.
        PurchaseIntentsPlayerData intents;
        intents.intents.push_back(
            {"P1", "halloween_extension", {}, HalloweenManager::kFeature, "2025-10-20", false});
        engine::Prefs::SetString(PrefsKeys::PURCHASE_INTENTS, engine::json::Write(intents));
    }
    // An empty list means that no purchase is pending. It stands for either outcome; the test then
    // calls the delivery or the failure callback itself.
    void Answer() {
        engine::Prefs::SetString(PrefsKeys::PURCHASE_INTENTS,
                                 engine::json::Write(PurchaseIntentsPlayerData{}));
    }
    PurchaseIntent Bought() const {
        return {"P1", "halloween_extension", {}, HalloweenManager::kFeature, "2025-10-20", false};
    }

    std::unique_ptr<testing::WalletSession> session;
    // Members are initialised before the constructor body runs, so the clock, the asset and the
    // analytics recorder exist by the time the session is created.
    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2025, 10, 1, 9, 0, 0, 0, DateTimeKind::Utc));
    GlobalDataSavingManager* saves = nullptr;
    std::shared_ptr<HalloweenDataContainer> asset = std::make_shared<HalloweenDataContainer>();
    HalloweenManager* event = nullptr;
    AnalyticsRecorder analytics;
};

TEST_F(HalloweenManagerTest, TheRecordIsMadeADayBeforeTheStartAndOrdersPayUntilTheEndInclusive) {
    // 25 hours early is 18 October 23:00, outside the one-day lead. 23 hours early is 19 October
    // 01:00, inside it.
    At(kStart.AddHours(-25));
    event->Initialize();
    EXPECT_FALSE(Stored().has_value());
    EXPECT_FALSE(PaysOrders());

    At(kStart.AddHours(-23));
    event->Initialize();
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ(Stored()->currentCharacter, "Ghost");
    EXPECT_TRUE(Stored()->startDate.empty());  // met, not yet running
    EXPECT_FALSE(PaysOrders());

    At(kStart.AddHours(2));
    event->Initialize();
    // The stored start is the moment the player joined, two hours in, and not the event's own
    // start.
    EXPECT_EQ(Stored()->startDate, "2025-10-20T02:00:00");
    // No Initialize follows these moves: the order reward is judged against the time at the call,
    // to the second.
    At(kEnd);
    EXPECT_TRUE(PaysOrders());
    At(kEnd.AddSeconds(1));
    EXPECT_FALSE(PaysOrders());
}

TEST_F(HalloweenManagerTest, OnlyTheUnlockLevelItselfStartsTheEventOnALevelChange) {
    asset->unlockLevel = 3;
    At(kStart.AddHours(1));
    event->Initialize();  // level 1: too low
    EXPECT_FALSE(Stored().has_value());
    // Level 4 is above the requirement and still makes no record. It is tried before level 3
    // because a record made by level 3 would hide the difference.
    event->OnLevelChange(4);
    EXPECT_FALSE(Stored().has_value());
    event->OnLevelChange(3);
    EXPECT_TRUE(Stored().has_value());
}

TEST_F(HalloweenManagerTest, UnlocksCompleteACharacterOnceAndMoveToTheNextWithItsAnalytics) {
    At(kStart.AddHours(5));
    event->Initialize();
    SetTokens(100);
    EXPECT_EQ(event->MinimumRequiredCost(), 20);
    Pay("Ghost0", 20);
    EXPECT_EQ(event->MinimumRequiredCost(), 30);
    // The balance is taken just before the completing unlock, so the check measures the 50 coins
    // of the reward whatever the wallet held at first.
    const int coins = session->wallet->GetRewardValue("Coin");
    Pay("Ghost1", 30);
    // Paid in the frame of the last unlock, and the next character is laid out empty.
    EXPECT_EQ(session->wallet->GetRewardValue("Coin"), coins + 50);
    EXPECT_EQ(Stored()->currentCharacter, "Bat");
    EXPECT_TRUE(Stored()->items.empty());
    // Starting from -1 shows that the call really writes both values, since a progress of 0 is a
    // valid answer.
    int current = -1, total = -1;
    event->GetCurrentProgress(current, total);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(total, 1);
    // The last unlock sends its task event before the character event. The closing 0 is the number
    // of days passed.
    EXPECT_EQ(analytics.DesignIds(), (std::vector<std::string>{"Halloween_Task_Complete:Ghost:Ghost0:0",
                                                               "Halloween_Task_Complete:Ghost:Ghost1:0",
                                                               "Halloween_Character_Complete:Ghost:0"}));
    const std::vector<engine::json::Value> events = analytics.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0]["parameters"], (engine::json::Value{{"HalloweenCharacterId", "Ghost"},
                                                            {"HalloweenCharacterItemId", "Ghost0"},
                                                            {"HalloweenPassedDays", "0"}}));

    // The last character keeps its items: the progress stays full and nothing is left to buy.
    At(kStart.AddDays(2).AddHours(1));
    // This moment is 49 hours after the start but 44 hours after the join. The 2 expected at the
    // end of the id is therefore not a count of full days since joining.
    const int gems = session->wallet->GetRewardValue("Gem");
    Pay("Bat0", 40);
    EXPECT_EQ(session->wallet->GetRewardValue("Gem"), gems + 5);
    EXPECT_EQ(Stored()->currentCharacter, "Bat");
    event->GetCurrentProgress(current, total);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(total, 1);
    // With nothing left to buy, the cost is a marker value and not a price to compare tokens with.
    EXPECT_EQ(event->MinimumRequiredCost(), HalloweenManager::kAllUnlockedCost);
    EXPECT_FALSE(event->CanProgressFurther());
    EXPECT_EQ(analytics.DesignIds().back(), "Halloween_Character_Complete:Bat:2");
}

TEST_F(HalloweenManagerTest, TheEndDropsTheRecordOnceKeepsTheTokensAndMakesNoNewRecordInTheSameWindow) {
    At(kStart.AddHours(5));
    event->Initialize();
    SetTokens(35);
    // The counter is declared before the subscription, so it outlives the callback that refers to
    // it.
    int ends = 0;
    engine::Subscription heard = HalloweenManager::OnEventEnd.Add([&] { ++ends; });
    // A player who cannot progress further skips the offer.
    asset->eventCharacters = {Character("Ghost", {20, 30}, {})};
    // Ghost is now the sole character, so these two unlocks complete everything and the end comes
    // at once instead of waiting on an offer.
    Pay("Ghost0", 20);
    Pay("Ghost1", 30);
    SetTokens(15);
    At(kEnd.AddHours(1));
    event->Initialize();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Stored().has_value());
    EXPECT_EQ(Tokens(), 15);
    // Four hours later the event is still in the same window. A second Initialize must neither
    // announce the end again nor start over with a new record.
    At(kEnd.AddHours(5));
    event->Initialize();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Stored().has_value());
}

TEST_F(HalloweenManagerTest, AStaleRecordIsReplacedAndTheTokensResetWhileAYoungerOneStays) {
    struct Case {
        const char* joined;
        bool replaced;
    } cases[] = {
        {"2025-10-20T01:00:00", false},  // this edition's
        {"2025-10-10T01:00:00", true},   // 10 days + 1 h before S: past duration + 72 h
        {"", false},                     // no start: kept without the test
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined);
        // The record is set on Bat because a new one begins at Ghost, so the character tells
        // whether it was replaced. At 20 October 03:00 the first record is 2 hours old and the
        // second 242 hours, just over 7 * 24 + 72 = 240.
        saves->SetHalloweenPlayerData(HalloweenPlayerData{"Bat", {"Bat0"}, c.joined, ""});
        // Set again for each case, as the replacing case resets the tokens to testing::kTokens.
        SetTokens(70);
        At(kStart.AddHours(3));
        event->Initialize();
        EXPECT_EQ(Stored()->currentCharacter, c.replaced ? "Ghost" : "Bat");
        EXPECT_EQ(Tokens(), c.replaced ? testing::kTokens : 70);
    }
}

TEST_F(HalloweenManagerTest, ABoughtExtensionRunsADayFromItsDeliveryWithNoSecondOffer) {
    At(kStart.AddHours(5));
    event->Initialize();
    At(kEnd.AddHours(1));
    // Ghost and Bat are still locked, so the player can progress and the record survives the end.
    // The delivery needs it to store the extended date.
    event->Initialize();  // the offer window
    EXPECT_FALSE(PaysOrders());
    event->DeliverExtension(Bought());
    // Counted from the delivery and not from the event's end: 27 October 01:00 plus 24 hours.
    EXPECT_EQ(Stored()->extendedDate, "2025-10-28T01:00:00");
    event->ExtendEvent();  // the popup's answer: the delivery's end stands
    EXPECT_EQ(Stored()->extendedDate, "2025-10-28T01:00:00");
    EXPECT_TRUE(PaysOrders());
    // 25 hours after the end is exactly the extended moment, which still pays, as the normal end
    // does. One second more is too late.
    At(kEnd.AddHours(25));
    EXPECT_TRUE(PaysOrders());
    At(kEnd.AddHours(25).AddSeconds(1));
    event->Initialize();  // no second offer: the end
    EXPECT_FALSE(Stored().has_value());
}

TEST_F(HalloweenManagerTest, TheEndWaitsForAnUnansweredExtensionAndALateDeliveryStillExtends) {
    At(kStart.AddHours(5));
    event->Initialize();
    // The pending purchase is stored before the time moves past the offer, because it is what
    // holds the record when Initialize runs there.
    AskForExtension();
    At(kEnd.AddHours(48));  // the offer's countdown ran out while the store answers
    int ends = 0;
    engine::Subscription heard = HalloweenManager::OnEventEnd.Add([&] { ++ends; });
    event->Initialize();
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ(ends, 0);

    // Delivered at the next start, past E + 72 h: the record runs until its own end.
    At(kEnd.AddHours(80));
    // With the pending purchase cleared, it is the delivered extension alone that keeps the record
    // through the next Initialize. 80 hours after the end is 30 October 08:00, so the extension
    // runs to 31 October 08:00, which is 104 hours after the end.
    Answer();
    event->DeliverExtension(Bought());
    event->Initialize();
    EXPECT_EQ(Stored()->extendedDate, "2025-10-31T08:00:00");
    EXPECT_TRUE(PaysOrders());
    EXPECT_EQ(ends, 0);
    At(kEnd.AddHours(104).AddSeconds(1));
    event->Initialize();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Stored().has_value());
}

TEST_F(HalloweenManagerTest, AFailedExtensionPurchaseAfterTheOfferLetsTheEndFollow) {
    At(kStart.AddHours(5));
    event->Initialize();
    AskForExtension();
    At(kEnd.AddHours(49));
    event->Initialize();
    ASSERT_TRUE(Stored().has_value());
    // Cleared before the callback, since a purchase still pending would hold the end back. The
    // callback drops the record itself, without another Initialize.
    Answer();
    event->OnExtensionPurchaseFailed();
    EXPECT_FALSE(Stored().has_value());
}

TEST_F(HalloweenManagerTest, ANewRecordShowsTheIntroductionAgain) {
    // Marks the introduction as seen beforehand, so the test shows that making the record clears
    // the mark.
    engine::Prefs::SetInt(HalloweenIntroductionView::PREFS_KEY, 1);
    At(kStart.AddHours(1));
    event->Initialize();
    EXPECT_FALSE(HalloweenIntroductionView::IsShown());
}

TEST(HalloweenDataContainerTest, TheShippedAssetLoadsAndItsMomentsReadBackAsWritten) {
    const HalloweenDataContainer shipped = HalloweenDataContainer::Load(
        engine::ContentFolder(std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content")
            .Open(HalloweenDataContainer::kContentFile));
    EXPECT_FALSE(shipped.active);
    EXPECT_EQ(shipped.orderServeReward, RewardData(kToken, 5));
    EXPECT_EQ(shipped.eventCharacters.size(), 3u);
    // The last character is its own successor, which is why the current character stays put once
    // everything is unlocked. An unknown id also comes back unchanged.
    EXPECT_EQ(shipped.GetNextCharacterId(shipped.eventCharacters.back().Id()),
              shipped.eventCharacters.back().Id());
    EXPECT_EQ(shipped.GetNextCharacterId("Nobody"), "Nobody");

    // A date alone reads as midnight. A zone suffix, another date order or an empty text is
    // refused by the return value, and the moment is then not looked at.
    struct Case {
        const char* text;
        bool reads;
        DateTime moment;
    } cases[] = {
        {"2025-10-20", true, DateTime(2025, 10, 20)},
        {"2025-10-20T13:05:09", true, DateTime(2025, 10, 20, 13, 5, 9)},
        {"2025-10-20T13:05:09Z", false, {}},
        {"10/20/2025", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime read;
        EXPECT_EQ(HalloweenDataContainer::TryParseMoment(c.text, read), c.reads);
        if (!c.reads) continue;
        EXPECT_EQ(read, c.moment);
        DateTime again;
        ASSERT_TRUE(
            HalloweenDataContainer::TryParseMoment(HalloweenDataContainer::FormatMoment(read), again));
        EXPECT_EQ(again, read);
    }
}

}  // namespace
}  // namespace game
