#include "engine/services/LocalEventAnalyticsService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/files/DataFolder.h"
#include "engine/files/TempFolder.h"
#include "engine/services/LocalCrashReporter.h"
#include "engine/services/LocalDesignAnalyticsService.h"

namespace engine {
namespace {

// The folder is a member, so it is built before the constructor body and destroyed after the
// destructor body: the override is gone before the folder is.
class LocalServicesFileTest : public ::testing::Test {
protected:
    LocalServicesFileTest() { DataFolder::SetOverride(data.Path()); }
    ~LocalServicesFileTest() override { DataFolder::SetOverride({}); }

    // A file that was never created gives an empty list, because the first getline fails.
    std::vector<json::Value> Lines(const char* file) const {
        std::vector<json::Value> lines;
        std::ifstream in(data.Path() / file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(json::Parse(line));
        return lines;
    }

    TempFolder data;
};

TEST_F(LocalServicesFileTest, EventsAreWrittenOnlyOnceCollectionIsOnWithTheirParametersInOrder) {
    LocalEventAnalyticsService events;
    // Collection is still off. The event is dropped, not queued: three lines are expected later,
    // and this one would make four.
    events.LogEvent("Dropped");
    events.SetAnalyticsCollectionEnabled(true);
    events.SetUserId("abc");
    events.SetUserProperty("sign_up_method", "Guest");
    events.LogEvent("Plain");
    events.LogEvent("Empty", {});
    events.LogEvent("Item_Cooldown_Start", {{"ItemId", "L3_Pot"}, {"ItemType", "Source"}, {"Level_No", "5"}});

    std::vector<json::Value> lines = Lines(LocalEventAnalyticsService::kFileName);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0].contains("parameters"));             // no list at all ...
    EXPECT_EQ(lines[1]["parameters"], json::Value::object());  // ... is not an empty list
    // Comparing the dumped text pins the order of the keys as well as their values.
    EXPECT_EQ(lines[2]["parameters"].dump(), R"({"ItemId":"L3_Pot","ItemType":"Source","Level_No":"5"})");
    EXPECT_EQ(lines[2]["userId"], "abc");
    EXPECT_EQ(lines[2]["userProperties"]["sign_up_method"], "Guest");
}

TEST_F(LocalServicesFileTest, DesignEventsWaitForInitializeAndCrashReportsCarryTheRunsLog) {
    LocalDesignAnalyticsService design;
    // Logged before Initialize, so it must not turn up later: one line is expected, not two.
    design.AddDesignEvent("Before");
    design.Initialize();
    design.AddDesignEvent("Level_Completed:12");
    std::vector<json::Value> ids = Lines(LocalDesignAnalyticsService::kFileName);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0]["designEvent"], "Level_Completed:12");

    LocalCrashReporter crashes;
    // The user id and the log line are given beforehand and must both end up in the report that
    // RecordException writes.
    crashes.SetUserId("abc");
    crashes.Log("opened the shop");
    crashes.RecordException(std::runtime_error("boom"), true);
    std::vector<json::Value> reports = Lines(LocalCrashReporter::kFileName);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["userId"], "abc");
    EXPECT_EQ(reports[0]["fatal"], true);
    EXPECT_EQ(reports[0]["kind"], "std::runtime_error");
    EXPECT_EQ(reports[0]["message"], "boom");
    EXPECT_EQ(reports[0]["log"], json::Value::array({"opened the shop"}));
}

}  // namespace
}  // namespace engine
