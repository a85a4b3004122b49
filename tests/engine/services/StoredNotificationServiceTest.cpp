/*
 * Checks that scheduled notifications, channels and the permission answer live in a file and come
 * back when the service is opened again. Opening a new service on the same path stands for the
 * next run of the game. A fake clock that does not move fixes the device's time and offset, so
 * fire times can be compared exactly. The other tests watch for needless writes, wrong settings
 * and a file that cannot be read.
 */
#include "engine/services/StoredNotificationService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/clock/Clock.h"
#include "engine/clock/FakeClock.h"
#include "engine/files/TempFolder.h"
#include "engine/services/LocalNotifications.h"

namespace engine {
namespace {

class StoredNotificationServiceTest : public ::testing::Test {
protected:
    StoredNotificationServiceTest() { Clock::Use(device); }
    ~StoredNotificationServiceTest() override { Clock::Use(nullptr); }

    // Successive calls share the path, so what one service saved is what the next one starts from.
    std::unique_ptr<StoredNotificationService> Open(StoredNotificationService::Options options = {}) {
        return std::make_unique<StoredNotificationService>(folder / StoredNotificationService::kFileName,
                                                           options);
    }

    // Counts from the device's local time, not UTC, as the fire time is a wall clock time. The
    // other fields are filled in so that a reload can be checked against them.
    static LocalNotification InSeconds(const std::string& title, double seconds) {
        LocalNotification notification;
        notification.title = title;
        notification.text = "text of " + title;
        notification.smallIcon = "small";
        notification.largeIcon = "large";
        notification.channelId = "Notifications";
        notification.fireTime = Clock::LocalNow().AddSeconds(seconds);
        return notification;
    }

    // 21:30 UTC with an offset of two hours, so the device shows 23:30.
    std::shared_ptr<FakeClock> device = std::make_shared<FakeClock>(
        DateTime(2024, 5, 1, 21, 30, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(2));
    TempFolder folder;
};

TEST_F(StoredNotificationServiceTest, KeepsWhatItSchedulesAcrossRunsUntilCancelled) {
    {
        // The inner scope ends this service before the next is opened, so everything checked below
        // was read from the file.
        std::unique_ptr<StoredNotificationService> service = Open();
        NotificationChannel channel;
        channel.id = "Notifications";
        channel.importance = NotificationImportance::High;
        service->RegisterChannel(channel);
        service->RegisterChannel(channel);  // the same id again replaces it
        EXPECT_EQ(service->Schedule(InSeconds("first", 600)), 1);
        // 81000 s is 22 h 30 min. Added to 23:30 on 1 May, it gives 22:00 on 2 May.
        EXPECT_EQ(service->Schedule(InSeconds("second", 81000)), 2);
    }
    std::unique_ptr<StoredNotificationService> again = Open();
    const std::vector<ScheduledNotification> scheduled = again->Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    const ScheduledNotification& second = scheduled[1];
    EXPECT_EQ(second.notification.title, "second");
    EXPECT_EQ(second.notification.largeIcon, "large");
    // The device's own local wall clock: 23:30 on the device plus 81000 s.
    EXPECT_EQ(second.notification.fireTime, DateTime(2024, 5, 2, 22, 0, 0));
    // The channel was registered twice under one id, and still one is stored.
    ASSERT_EQ(again->Channels().size(), 1u);
    EXPECT_EQ(again->Channels()[0].importance, NotificationImportance::High);

    json::Value dump = LocalNotifications::Dump(*again);
    // The clock has not moved since scheduling, so the full 81000 seconds remain. The text below
    // it carries no offset, being local time.
    EXPECT_EQ(dump["notifications"][1]["inSeconds"], 81000);
    EXPECT_EQ(dump["notifications"][1]["fireTime"], "2024-05-02T22:00:00.0000000");

    // Starting again from 1 after a reload would give two notifications the same id.
    EXPECT_EQ(again->Schedule(InSeconds("third", 5)), 3);  // ids go on after a reload
    again->CancelAll();
    // Read through a new service, so the cancelling must have reached the file.
    EXPECT_TRUE(Open()->Scheduled().empty());
}

// Every start registers its channels and asks again: when that changes
// nothing, the file is not written again (here, it stays gone).
TEST_F(StoredNotificationServiceTest, AStartThatChangesNothingWritesNothing) {
    NotificationChannel channel;
    channel.id = "Notifications";
    const std::filesystem::path file = folder / StoredNotificationService::kFileName;
    {
        std::unique_ptr<StoredNotificationService> first = Open();
        first->RegisterChannel(channel);
        first->RequestPermission();
    }
    std::unique_ptr<StoredNotificationService> second = Open();
    // Removed while the service is open: from here on, the file's existence tells whether anything
    // was written.
    std::filesystem::remove(file);
    // This channel and this permission answer are already stored, and there is nothing to cancel,
    // so none of the three calls has a change to save.
    second->RegisterChannel(channel);
    second->RequestPermission();
    second->CancelAll();
    EXPECT_FALSE(std::filesystem::exists(file));
    // The id stays the same and the importance alone differs, which is enough to bring the file
    // back.
    channel.importance = NotificationImportance::High;
    second->RegisterChannel(channel);  // a real change is written
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(StoredNotificationServiceTest, ThePermissionIsNotGrantedUntilAskedThenAnswersAsTheSettingsSay) {
    struct Case {
        NotificationPermission answer;
    } cases[] = {{NotificationPermission::Granted}, {NotificationPermission::Denied}};
    for (const Case& c : cases) {
        SCOPED_TRACE(LocalNotifications::Name(c.answer));
        // Forgets the previous case's answer, so this one starts from a player who was not asked
        // yet.
        std::filesystem::remove(folder / StoredNotificationService::kFileName);
        StoredNotificationService::Options options;
        options.answer = c.answer;
        EXPECT_EQ(Open(options)->Permission(), NotificationPermission::NotAsked);
        // The service lives for this one statement, so asking and reading the answer back happen
        // in separate runs.
        Open(options)->RequestPermission();
        EXPECT_EQ(Open(options)->Permission(), c.answer);  // remembered by the next run
    }
    // The player may change their mind in the phone's settings.
    StoredNotificationService::Options denied;
    denied.answer = NotificationPermission::Denied;
    EXPECT_EQ(Open(denied)->Permission(), NotificationPermission::Denied);
}

TEST_F(StoredNotificationServiceTest, ReadsItsOptionsFromTheSettingsAndRefusesWrongValues) {
    // With no settings at all, asking is answered with Granted and the level is 33.
    StoredNotificationService::Options none = StoredNotificationService::FromSettings(nullptr);
    EXPECT_EQ(none.answer, NotificationPermission::Granted);
    EXPECT_EQ(none.sdkLevel, 33);
    StoredNotificationService::Options set = StoredNotificationService::FromSettings(
        json::Parse(R"({"notificationPermission":"denied","platformSdkLevel":28})"));
    EXPECT_EQ(set.answer, NotificationPermission::Denied);
    EXPECT_EQ(set.sdkLevel, 28);
    // Covers an unknown word, a wrong type, a level of zero, a number given as text and a
    // fraction. All of them throw instead of falling back to a default.
    for (const char* wrong :
         {R"({"notificationPermission":"maybe"})", R"({"notificationPermission":true})",
          R"({"platformSdkLevel":0})", R"({"platformSdkLevel":"33"})", R"({"platformSdkLevel":28.5})"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(StoredNotificationService::FromSettings(json::Parse(wrong)), std::runtime_error);
    }
}

TEST_F(StoredNotificationServiceTest, AFileItCannotReadIsSetAsideAndItStartsEmpty) {
    // The list is never closed, so the text does not parse. The stream is a temporary and has
    // written it out before the service opens.
    std::ofstream(folder / StoredNotificationService::kFileName) << "{\"notifications\": [";
    std::unique_ptr<StoredNotificationService> service = Open();
    EXPECT_TRUE(service->Scheduled().empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "notifications.json.damaged"));
    // None of the old contents were taken over, so numbering begins at 1 again.
    EXPECT_EQ(service->Schedule(InSeconds("after", 60)), 1);
    // The file written after the damage can be read by the next run.
    EXPECT_EQ(Open()->Scheduled().size(), 1u);
}

}  // namespace
}  // namespace engine
