/*
 * Checks the limits on watched ads: each placement has a count and a window in minutes, and its
 * state is saved between starts. The fixture puts an in-memory store and a hand-driven clock in
 * place of the global ones. Tests make a controller with Make, ask and report ads on it, move time
 * with Pass and read the stored text with Saved. A restart is played by destroying one controller,
 * running a frame and making another over the same store.
 */
#include "game/MainGame/Ad/AdController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clock/Clocks.h"
#include "engine/clock/FakeClock.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The game clock moves only through Pass; the store is in memory.
class AdControllerTest : public EngineWorldTest {
protected:
    AdControllerTest() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
        CustomTime::startTime = DateTime(2024, 3, 10, 8, 0, 0, 0, DateTimeKind::Utc);
        CustomTime::SetTickTime();
    }
    // The clock and the preferences are global, so both are handed back before the next test.
    ~AdControllerTest() override {
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    AdController& Make(std::vector<AdData> caps, bool active = true) {
        // The running number gives each controller its own object name. Its limits are set before
        // the first frame, so they are in place when it starts.
        AdController& controller = Spawn<AdController>("Ads" + std::to_string(made_++));
        controller.IsActive = active;
        controller.AdDatas = std::move(caps);
        RunFrames(1);  // started: the saved record is read
        return controller;
    }
    void Pass(double seconds) {
        // The fake clock takes an absolute time, so the steps are summed here. Fractions of a
        // millisecond are cut off.
        millis_ += static_cast<std::int64_t>(seconds * 1000.0);
        device->SetMonotonicMillis(millis_);
    }
    std::string Saved() { return engine::Prefs::GetString(AdController::AD_DATA_PLAYERPREF_KEY, ""); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 3, 10, 9, 0, 0, 0, DateTimeKind::Utc));
    std::int64_t millis_ = 0;
    int made_ = 0;
};

TEST_F(AdControllerTest, ThreeAdsAnHourRunOutAndComeBackAnHourAfterTheWindowStarted) {
    AdController& caps = Make({{AdLocation::Bubble, 3, 60}});
    for (int watched = 0; watched < 3; ++watched) {
        SCOPED_TRACE(watched);
        ASSERT_TRUE(caps.IsAdAvailable(AdLocation::Bubble));
        caps.OnAdWatched(AdLocation::Bubble);
        Pass(60);
    }
    EXPECT_FALSE(caps.IsAdAvailable(AdLocation::Bubble));
    EXPECT_EQ(caps.GetRemainingAdCount(AdLocation::Bubble), 0);
    // Three passes of 60 seconds make 180, and 3419 more bring the total to 3599. The window runs
    // from the first question, not from the last ad watched.
    Pass(3600 - 180 - 1);  // one second before the hour since the first question
    EXPECT_FALSE(caps.IsAdAvailable(AdLocation::Bubble));
    Pass(1);
    EXPECT_TRUE(caps.IsAdAvailable(AdLocation::Bubble));
    EXPECT_EQ(caps.GetRemainingAdCount(AdLocation::Bubble), 3);
}

TEST_F(AdControllerTest, AZeroWindowNeverRunsOutAndCapsOffOfferEverythingAndCountNothing) {
    // A count of 1 would be used up after the first ad; with a window of 0 it is renewed at each
    // question.
    AdController& endless = Make({{AdLocation::Bubble, 1, 0}});
    for (int watched = 0; watched < 4; ++watched) {
        EXPECT_TRUE(endless.IsAdAvailable(AdLocation::Bubble));
        endless.OnAdWatched(AdLocation::Bubble);
    }
    engine::Destroy(endless.gameObject());
    RunFrames(1);
    // Drops what the first controller saved, so that the record checked at the end comes from the
    // second one alone.
    store->DeleteAll();

    AdController& off = Make({{AdLocation::Bubble, 0, 60}}, false);
    for (AdLocation location : {AdLocation::None, AdLocation::Bubble, AdLocation::HotPlate}) {
        SCOPED_TRACE(static_cast<int>(location));
        EXPECT_TRUE(off.IsAdAvailable(location));
        off.OnAdWatched(location);
    }
    // With the limits off a record is still written, but watching ads adds no placement to it.
    EXPECT_EQ(Saved(), R"({"AdPlayerDatas":{}})");
}

TEST_F(AdControllerTest, APlacementWithoutACapOffersNoAdWhileCapsAreOn) {
    AdController& caps = Make({{AdLocation::Bubble, 3, 60}});
    EXPECT_FALSE(caps.IsAdAvailable(AdLocation::EnergyPopup));
    EXPECT_EQ(caps.GetRemainingAdCount(AdLocation::EnergyPopup), 0);
    caps.OnAdWatched(AdLocation::EnergyPopup);  // no entry: left alone
    EXPECT_EQ(caps.playerData.GetAdPlayerData(AdLocation::EnergyPopup), nullptr);
}

TEST_F(AdControllerTest, TheRecordIsSavedByPlacementNameAndReadAtTheNextStart) {
    {
        AdController& caps = Make({{AdLocation::Bubble, 3, 60}});
        caps.IsAdAvailable(AdLocation::Bubble);
        caps.OnAdWatched(AdLocation::Bubble);
        engine::Destroy(caps.gameObject());
        // Destroy takes effect at the end of the frame, so one has to run before the next
        // controller is made.
        RunFrames(1);
    }
    engine::json::Value saved = engine::json::Parse(Saved());
    const double start = saved["AdPlayerDatas"]["Bubble"]["startTime"].get<double>();
    // The start time is put back in from the parsed record, so the whole text can be compared
    // without knowing the time. This also pins the names and order of the fields.
    EXPECT_EQ(Saved(), R"({"AdPlayerDatas":{"Bubble":{"startTime":)" + engine::json::Value(start).dump() +
                           R"(,"remainingAdCount":2}}})");
    EXPECT_GT(start, 0);

    AdController& again = Make({{AdLocation::Bubble, 3, 60}});
    // One of three was used, so 2 shows that the count came from the store and not from the limits
    // given here.
    EXPECT_EQ(again.GetRemainingAdCount(AdLocation::Bubble), 2);
}

TEST_F(AdControllerTest, AnUnreadableRecordIsLoggedAndReplacedAtTheNextSave) {
    struct Case {
        const char* saved;
        bool error;
    } cases[] = {
        {"{not json", true},
        {R"({"AdPlayerDatas": [1, 2]})", true},
        {R"({"AdPlayerDatas": {"Bubble": {"remainingAdCount": "many"}}})", true},
        {R"({"AdPlayerDatas": {"Bubble": {"startTime": 0, "remainingAdCount": 1}, "Banner": {}}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        engine::Prefs::SetString(AdController::AD_DATA_PLAYERPREF_KEY, c.saved);
        engine::LogCapture log;
        AdController& caps = Make({{AdLocation::Bubble, 3, 60}, {AdLocation::EnergyPopup, 2, 60}});
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "ads: the saved caps do not read"), c.error);
        // No saved record holds this placement, so asking for it makes an entry and triggers the
        // save that replaces the old text.
        EXPECT_TRUE(caps.IsAdAvailable(AdLocation::EnergyPopup));  // a new entry: saved whole
        engine::json::Value saved = engine::json::Parse(Saved());
        EXPECT_EQ(saved["AdPlayerDatas"]["EnergyPopup"]["remainingAdCount"], 2);
        EXPECT_FALSE(saved["AdPlayerDatas"].contains("Banner"));
        engine::Destroy(caps.gameObject());
        RunFrames(1);
    }
}

TEST_F(AdControllerTest, ContentWithANegativeCapNamesTheField) {
    AdController& caps = Make({});
    EXPECT_THROW(
        {
            try {
                // The inner catch checks that the message names the field, then throws again so
                // the outer check can confirm the type.
                caps.LoadContent(engine::ContentFile::FromText(
                    "Ad/AdController",
                    R"({"IsActive": true, "AdDatas": [{"adLocation": 1, "AdCount": -1}]})"));
            } catch (const engine::ContentError& error) {
                EXPECT_NE(std::string(error.what()).find("AdDatas.AdCount"), std::string::npos)
                    << error.what();
                throw;
            }
        },
        engine::ContentError);
}

}  // namespace
}  // namespace game
