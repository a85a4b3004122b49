/*
 * Sends the game to the background and back and reads from a recording phone service which
 * reminders were scheduled, with what text and how many seconds ahead. A pause reaches the
 * manager, which lets the kinds in its list send their notifications; coming back to the front
 * cancels what is pending. Kinds that aim at an hour measure the delay on the game clock, and the
 * fire time is then set on the device's clock. Store, clock and phone are process-wide services
 * that the tests swap in and must take out again. The tests at the end build the manager from
 * content and check its kinds and its errors.
 */
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clocks.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/RecordingNotificationService.h"
#include "game/MainGame/Shop/DailyDealsHandler.h"
#include "game/MainGame/Shop/ShopHandler.h"
#include "game/MainGame/SoundHandling/SettingAndProfileConfigHolder.h"
#include "game/MainGame/Systems/LocalNotifications/DailyDealNotification.h"
#include "game/MainGame/Systems/LocalNotifications/DailyNudgeNotification.h"
#include "game/MainGame/Systems/LocalNotifications/DailyTaskNotification.h"
#include "game/MainGame/Systems/LocalNotifications/FixHourNotification.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationSet.h"
#include "game/MainGame/Systems/LocalNotifications/SourceCoolDownNotification.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The text is derived from the title, so a test can tell from either one which asset was sent.
BaseNotificationSO Asset(const std::string& title) {
    BaseNotificationSO asset;
    asset.title = title;
    asset.text = title + " text";
    return asset;
}

DailyNudgeNotificationSO Nudge(const std::string& title, int hour) {
    DailyNudgeNotificationSO nudge;
    // Assigning through the base reference fills the shared fields in one step and leaves the hour
    // to be set after it.
    static_cast<BaseNotificationSO&>(nudge) = Asset(title);
    nudge.timeOfNotification = hour;
    return nudge;
}

/// The game clock shows 21:30 local (UTC, no offset) on 1 May 2024, while
/// the device's own clock is 3.5 hours behind: reminders must fire on the
/// device's clock.
class LocalNotificationManagerTest : public EngineWorldTest {
protected:
    // The manager is a member and therefore already exists when this body runs; the services are
    // in place before the test itself begins.
    LocalNotificationManagerTest() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
        engine::LocalNotifications::Use(phone);
        CustomTime::startTime = DateTime(2024, 5, 1, 21, 30, 0, 0, DateTimeKind::Utc);
        CustomTime::SetTickTime();
    }
    ~LocalNotificationManagerTest() override {
        // Without these resets a later test would find this test's fakes still installed.
        engine::LocalNotifications::Use(nullptr);
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    LocalNotificationManager& NewManager() {
        engine::GameObject& object = engine::GameObject::Create("LocalNotificationManager");
        return object.AddComponent<LocalNotificationManager>();
    }

    // Does by hand what LocalNotificationSet::Build does from content: the kind gets its own
    // object below the manager's and a place in the manager's list.
    template <class T>
    T& AddKind(LocalNotificationManager& owner) {
        T& kind = engine::GameObject::Create("Kind", &owner.gameObject()).AddComponent<T>();
        owner._baseNotifications.emplace_back(&kind);
        return kind;
    }

    void GoToBackground() {
        RunFrames(1);  // started: only running behaviours hear the pause
        // The pause goes out before the focus, in both directions. The manager's isFromPause is
        // still set after the lost focus here and is cleared once ComeBack has run.
        world().SendApplicationPause(true);
        world().SendApplicationFocus(false);
    }
    void ComeBack() {
        world().SendApplicationPause(false);
        world().SendApplicationFocus(true);
    }

    /// Seconds from the device's now to each scheduled notification, in order.
    std::vector<int> Delays() const {
        std::vector<int> delays;
        // Both times lose their kind before the subtraction, so plain clock readings are compared
        // and no zone can shift the result: a fire time of 19:30 against 18:00 gives 5400.
        const DateTime deviceNow = DateTime::SpecifyKind(device->LocalNow(), DateTimeKind::Unspecified);
        for (const engine::ScheduledNotification& entry : phone->Scheduled())
            delays.push_back(static_cast<int>(
                (DateTime::SpecifyKind(entry.notification.fireTime, DateTimeKind::Unspecified) - deviceNow)
                    .TotalSeconds()));
        return delays;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const engine::ScheduledNotification& entry : phone->Scheduled())
            titles.push_back(entry.notification.title);
        return titles;
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 5, 1, 18, 0, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<engine::RecordingNotificationService> phone =
        std::make_shared<engine::RecordingNotificationService>();
    // Declared before the manager, so it also captures what is logged while the manager is
    // created.
    engine::LogCapture log;
    LocalNotificationManager& manager = NewManager();
};

TEST_F(LocalNotificationManagerTest, NudgesFireAtTheirNextHourOfTheGameClockCountedOnTheDevicesClock) {
    DailyNudgeNotification& nudges = AddKind<DailyNudgeNotification>(manager);
    // 20:00 has passed today: tomorrow's, 22.5 hours on; 23:00 is still today.
    nudges._dailyNudgeNotificationSO = {Nudge("evening", 20), Nudge("late", 23)};
    manager.Init();
    GoToBackground();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"evening", "late"}));
    // The order is that of the asset list, not of firing: "late" fires first but stays second.
    // 22.5 hours are 81000 seconds and 1.5 hours are 5400.
    EXPECT_EQ(Delays(), (std::vector<int>{81000, 5400}));
    EXPECT_EQ(phone->Scheduled()[0].notification.text, "evening text");
    EXPECT_EQ(phone->Scheduled()[0].notification.channelId, "Notifications");
    EXPECT_TRUE(phone->Scheduled()[0].notification.autoCancel);

    // Measured from 21:30. Hour 21 passed half an hour ago, so it waits a day less 1800 seconds;
    // hour 0 is the coming midnight, 2.5 hours or 9000 seconds away.
    struct Case {
        int hour;
        int seconds;
    } cases[] = {{20, 81000}, {21, 86400 - 1800}, {22, 1800}, {0, 9000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        EXPECT_EQ(DailyNudgeNotification::SecondsUntilHour(c.hour, CustomTime::Now()), c.seconds);
    }
    // Exactly on the hour the answer is 0, not a whole day.
    EXPECT_EQ(DailyNudgeNotification::SecondsUntilHour(21, DateTime(2024, 5, 1, 21, 0, 0)), 0);
}

TEST_F(LocalNotificationManagerTest, ADelayUnderOneSecondIsDroppedAndIconsFollowTheSdkLevel) {
    manager.Init();
    // The return value tells whether anything was scheduled; a delay of zero is refused just like
    // a negative one.
    EXPECT_FALSE(manager.SendNotification("t", "x", 0, "small", "large", "Notifications", true));
    EXPECT_FALSE(manager.SendNotification("t", "x", -30, "small", "large", "Notifications", true));
    EXPECT_TRUE(phone->Scheduled().empty());

    struct Case {
        int sdk;
        const char* smallIcon;
    } cases[] = {{26, "ic_push_small"}, {28, "ic_push_small"}, {29, "ic_push_large"}, {33, "ic_push_large"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdk);
        // The level is changed between sends on one manager without another Init, so it has to be
        // read at the time of sending.
        phone->sdkLevel = c.sdk;
        manager.SendNotification(Asset("icon"), 60);
        // Stops the test here if nothing was scheduled, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(phone->Scheduled().empty());
        EXPECT_EQ(phone->Scheduled().back().notification.smallIcon, c.smallIcon);
        EXPECT_EQ(phone->Scheduled().back().notification.largeIcon, "ic_push_large");
    }
}

TEST_F(LocalNotificationManagerTest, TheDailyDealReminderFiresAtTheGameClocksNextLocalMidnight) {
    AddKind<DailyDealNotification>(manager)._baseNotificationSO = Asset("deals");
    manager.Init();
    GoToBackground();  // no shop: nothing, and the log says why
    EXPECT_TRUE(phone->Scheduled().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "the shop has no daily deals"));
    ComeBack();

    // The shop is created after Init and is still found, so the kind has to look for it when the
    // pause comes, not once at the start.
    engine::GameObject& shopObject = engine::GameObject::Create("ShopHandler");
    ShopHandler& shop = shopObject.AddComponent<ShopHandler>();
    shop.shopDealHandlers.emplace_back(&shopObject.AddComponent<DailyDealsHandler>());
    GoToBackground();
    // Midnight on the device's own clock would be 6 hours or 21600 seconds away, so 9000 shows
    // which clock sets the target.
    EXPECT_EQ(Delays(), (std::vector<int>{9000}));  // 21:30 to midnight on the game clock
}

TEST_F(LocalNotificationManagerTest, WithTheReminderSwitchOffAPauseCancelsAndSchedulesNothing) {
    FixHourNotificationSO later;
    later.title = "come back";
    later.delayHourOfNotification = 24;
    AddKind<FixHourNotification>(manager)._fixHourNotificationSOs = {later};
    manager.Init();
    phone->Schedule({});  // something pending from before
    // The argument means off: true stores 0 and false stores 1.
    LocalNotificationManager::SetNotificationStatus(true);
    EXPECT_EQ(SettingAndProfileConfigHolder::Get()->isNotificationOn, 0);
    GoToBackground();
    // The empty entry put in by hand is gone as well, so the pause cancels even when it has
    // nothing to send.
    EXPECT_TRUE(phone->Scheduled().empty());
    ComeBack();

    LocalNotificationManager::SetNotificationStatus(false);  // and on again
    EXPECT_EQ(SettingAndProfileConfigHolder::Get()->isNotificationOn, 1);
    GoToBackground();
    // The 24 hours count from the moment of the pause, so the clock's reading plays no part: 24 *
    // 3600 = 86400.
    EXPECT_EQ(Delays(), (std::vector<int>{86400}));
    ComeBack();  // in front again: nothing pending
    EXPECT_TRUE(phone->Scheduled().empty());
}

TEST_F(LocalNotificationManagerTest, TheMasterSwitchOffLeavesPausesAndFocusesAlone) {
    AddKind<DailyNudgeNotification>(manager)._dailyNudgeNotificationSO = {Nudge("evening", 20)};
    manager.isSetNotification = false;
    manager.Init();
    // Read after Init, so that a cancel made there does not count against the pause and the focus.
    const int cancels = phone->cancelAllCount;
    phone->Schedule({});
    GoToBackground();
    ComeBack();
    EXPECT_EQ(phone->cancelAllCount, cancels);
    // The entry put in by hand survives and no nudge has joined it: the switch stops both the
    // cancelling and the sending.
    EXPECT_EQ(phone->Scheduled().size(), 1u);
}

TEST_F(LocalNotificationManagerTest, APauseBeforeInitSchedulesNothingButItsFocusStillCancels) {
    AddKind<DailyNudgeNotification>(manager)._dailyNudgeNotificationSO = {Nudge("evening", 20)};
    GoToBackground();
    EXPECT_TRUE(phone->Scheduled().empty());
    // The pause is remembered even though nothing was sent, and that is what lets the returning
    // focus cancel the entry added next.
    EXPECT_TRUE(manager.isFromPause);
    phone->Schedule({});
    ComeBack();
    EXPECT_TRUE(phone->Scheduled().empty());
    EXPECT_FALSE(manager.isFromPause);
}

/// One start of the game on the store and the phone: Init, then a trip to
/// the background with an evening nudge. Answers how many were scheduled.
std::size_t StartAndPause(const std::shared_ptr<engine::MemoryPreferenceStore>& store,
                          const std::shared_ptr<engine::RecordingNotificationService>& phone) {
    // The world is local and ends with this call, so a second call is a new start of the game in
    // which just the store and the phone carry over.
    testing_support::EngineWorld world;
    engine::Prefs::Use(store);
    engine::LocalNotifications::Use(phone);
    LocalNotificationManager& manager =
        engine::GameObject::Create("LocalNotificationManager").AddComponent<LocalNotificationManager>();
    DailyNudgeNotification& nudges =
        engine::GameObject::Create("Nudges", &manager.gameObject()).AddComponent<DailyNudgeNotification>();
    nudges._dailyNudgeNotificationSO = {Nudge("evening", 20)};
    manager._baseNotifications.emplace_back(&nudges);
    manager.Init();
    world.RunFrames(1);
    world.world().SendApplicationPause(true);
    // Counted while the game is still in the background, since coming back would cancel the
    // reminders.
    const std::size_t scheduled = phone->Scheduled().size();
    // Taken out before the return, because the world is destroyed after these lines and the next
    // start installs its own services.
    engine::LocalNotifications::Use(nullptr);
    engine::Prefs::Use(nullptr);
    return scheduled;
}

TEST(LocalNotificationPermissionTest, AskedOnceEverAndWhenDeniedNothingIsScheduled) {
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    auto phone = std::make_shared<engine::RecordingNotificationService>();
    // `answer` is the reply the phone gives when asked, while `permission`, set further down, is
    // the state it has before a request.
    phone->answer = engine::NotificationPermission::Denied;
    EXPECT_EQ(StartAndPause(store, phone), 0u);
    EXPECT_EQ(phone->permissionRequests, 1);
    // Saved at once, so the next start reads the flag and does not ask again.
    EXPECT_NE(store->GetString("SettingAndProfileConfig", "").find("\"isNotificationAccessRequested\":1"),
              std::string::npos);
    // The phone could be asked again, but the count stays at 1: the flag in the store prevents it,
    // and the earlier denial still holds.
    EXPECT_EQ(StartAndPause(store, phone), 0u);
    EXPECT_EQ(phone->permissionRequests, 1);

    // Granted before the game asks (an older phone): never asked, and reminders go out.
    auto fresh = std::make_shared<engine::MemoryPreferenceStore>();
    auto granted = std::make_shared<engine::RecordingNotificationService>();
    granted->permission = engine::NotificationPermission::Granted;
    EXPECT_EQ(StartAndPause(fresh, granted), 1u);
    EXPECT_EQ(granted->permissionRequests, 0);
}

TEST_F(LocalNotificationManagerTest, DailyTaskRemindersFollowWhatIsLeftOfTheDaysTasks) {
    DailyTaskNotification& tasks = AddKind<DailyTaskNotification>(manager);
    // Places the second reminder one hour before the end of the day: with 9000 seconds left it
    // fires after 5400.
    tasks._notificationTimeBeforEndDayInSeconds = 3600;
    tasks._challengeRefreshNotificationData = Asset("refresh");
    tasks._almostThereNotificationData = Asset("almost");
    tasks._unclaimedNotificationData = Asset("unclaimed");
    manager.Init();
    GoToBackground();  // no daily tasks in this scene: nothing to remind of
    EXPECT_TRUE(phone->Scheduled().empty());

    // "refresh" goes out in each row. "almost" joins it with two tasks running and none unclaimed,
    // but not with three running. "unclaimed" needs no task running, something unclaimed and the
    // final reward not yet collected.
    struct Case {
        int running;
        int unclaimed;
        bool finalCollected;
        std::vector<std::string> titles;
    } cases[] = {
        {2, 0, false, {"refresh", "almost"}},    {3, 0, false, {"refresh"}}, {1, 1, false, {"refresh"}},
        {0, 1, false, {"refresh", "unclaimed"}}, {0, 1, true, {"refresh"}},  {0, 0, false, {"refresh"}},
    };
    for (const Case& c : cases) {
        // Packs the three inputs into one number for the failure message: {0, 1, true} reads as 11
        // and {2, 0, false} as 200.
        SCOPED_TRACE(c.running * 100 + c.unclaimed * 10 + c.finalCollected);
        // Empties the phone between rows, so the titles compared are those of this row alone.
        phone->CancelAll();
        // Calls Send with the figures directly, because this scene has no daily tasks for a pause
        // to read them from.
        tasks.Send({engine::TimeSpan::FromHours(2.5), c.running, c.unclaimed, c.finalCollected});
        EXPECT_EQ(Titles(), c.titles);
        if (c.titles.size() == 2) {
            EXPECT_EQ(Delays(), (std::vector<int>{9000, 5400}));  // the second an hour before the refresh
        }
    }
}

TEST_F(LocalNotificationManagerTest, SavedSourceEntriesSendTheirNamesAndOneMoreAtTheLatest) {
    SourceCoolDownNotification& sources = AddKind<SourceCoolDownNotification>(manager);
    sources._baseNotificationSO = Asset("ready");
    // The times are on the game clock, which shows 21:30: 22:00 is 1800 seconds away and 23:00 is
    // 5400.
    engine::Prefs::SetString(SourceCoolDownNotification::kPrefsKey,
                             R"([{"notificationTime":"2024-05-01T22:00:00","itemName":"Berry Bush"},)"
                             R"({"notificationTime":"2024-05-01T23:00:00","itemName":"Tea Kettle"}])");
    manager.Init();
    GoToBackground();
    // Two saved entries make three notifications. The third carries the asset's own text and
    // shares the later of the two times, hence 5400 twice below.
    ASSERT_EQ(phone->Scheduled().size(), 3u);
    EXPECT_EQ(phone->Scheduled()[0].notification.text, "Your Berry Bush is ready to use! ");
    EXPECT_EQ(phone->Scheduled()[2].notification.text, "ready text");
    EXPECT_EQ(Delays(), (std::vector<int>{1800, 5400, 5400}));
    ComeBack();

    engine::Prefs::SetString(SourceCoolDownNotification::kPrefsKey, "[{\"itemName\":3");
    GoToBackground();  // a damaged list is kept aside; the one in memory stands
    EXPECT_EQ(phone->Scheduled().size(), 3u);
    // The unreadable text is kept under a second key, and the error in the log names the original
    // one.
    EXPECT_TRUE(engine::Prefs::HasKey("SourceCoolDownNotificationData.damaged"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SourceCoolDownNotificationData"));
}

TEST(LocalNotificationSetTest, TheShippedContentBuildsItsKindsInOrder) {
    testing_support::EngineWorld world;
    // The path starts from the source folder set at build time, so the test does not depend on the
    // directory it is run from.
    const std::filesystem::path content = std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content";
    LocalNotificationManager& manager =
        engine::GameObject::Create("LocalNotificationManager").AddComponent<LocalNotificationManager>();
    LocalNotificationSet::Build(engine::ContentFolder(content).Open(LocalNotificationSet::kContentFile),
                                manager);
    EXPECT_TRUE(manager.isSetNotification);
    std::vector<std::string> kinds;
    for (const engine::Weak<BaseNotification>& kind : manager._baseNotifications)
        kinds.push_back(kind.Get()->gameObject().name());
    EXPECT_EQ(kinds, (std::vector<std::string>{"DailyDealNotification", "DailyNudgeNotification",
                                               "DailyRewardNotification", "DailyTaskNotification",
                                               "EnergyRefillNotification", "FixHourNotification",
                                               "OrderCompleteNotification", "SourceCoolDownNotification"}));
    // Index 1 relies on the order just checked; the cast answers null for another kind, and the
    // assertion then stops the test before it is used.
    auto* nudges = dynamic_cast<DailyNudgeNotification*>(manager._baseNotifications[1].Get());
    ASSERT_NE(nudges, nullptr);
    ASSERT_EQ(nudges->_dailyNudgeNotificationSO.size(), 2u);
    // Two nudges with the same hour would arrive at the same moment.
    EXPECT_NE(nudges->_dailyNudgeNotificationSO[0].timeOfNotification,
              nudges->_dailyNudgeNotificationSO[1].timeOfNotification);
}

TEST(LocalNotificationSetTest, BadContentNamesTheAssetAndTheField) {
    // `field` is the path the error has to name. An empty title is reported at the asset itself,
    // but an hour of 24 (23 is the last) or a delay of -1 is reported at the kind's list entry
    // that uses the asset.
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"notifications":{},"kinds":[{"kind":"Nope"}]})", "kinds[0].kind"},
        {R"({"notifications":{},"kinds":[{"kind":"EnergyRefillNotification","_baseNotificationSO":"Gone"}]})",
         "kinds[0]._baseNotificationSO"},
        {R"({"notifications":{"N":{"title":"t","timeOfNotification":24}},)"
         R"("kinds":[{"kind":"DailyNudgeNotification","_dailyNudgeNotificationSO":["N"]}]})",
         "kinds[0]._dailyNudgeNotificationSO[0]"},
        {R"({"notifications":{"N":{"title":""}},"kinds":[{"kind":"DailyDealNotification","_baseNotificationSO":"N"}]})",
         "notifications.N.title"},
        {R"({"notifications":{"N":{"title":"t","delayHourOfNotification":-1}},)"
         R"("kinds":[{"kind":"FixHourNotification","_fixHourNotificationSOs":["N"]}]})",
         "kinds[0]._fixHourNotificationSOs[0]"},
        {R"({"notifications":{},"kinds":{}})", "kinds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new world for each row keeps whatever a failed build left behind out of the next one.
        testing_support::EngineWorld world;
        LocalNotificationManager& manager =
            engine::GameObject::Create("LocalNotificationManager").AddComponent<LocalNotificationManager>();
        try {
            LocalNotificationSet::Build(engine::ContentFile::FromText("LocalNotifications/Test", c.json),
                                        manager);
            // Reached just when Build returns without throwing, which would let bad content pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& error) {
            // The message must lead to both places: the content file here and the field inside it
            // below.
            EXPECT_NE(std::string(error.what()).find("LocalNotifications/Test"), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
