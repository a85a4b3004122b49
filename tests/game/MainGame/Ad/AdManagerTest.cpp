#include "game/MainGame/Ad/AdManager.h"

#include <gtest/gtest.h>

#include "engine/core/StaticResets.h"
#include "engine/services/RewardedAdService.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class AdManagerTest : public EngineWorldTest {
protected:
    ~AdManagerTest() override { engine::StaticResets::RunAll(); }
    TaskEngine& bus = Spawn<TaskEngine>("Bus");
};

TEST_F(AdManagerTest, OnlyACompletedAdRaisesWatchAdsAndRunsTheCompletion) {
    struct Case {
        engine::RewardedAdResult result;
        int watchAds, completed, failed;
    } cases[] = {
        {engine::RewardedAdResult::Completed, 1, 1, 0},
        {engine::RewardedAdResult::Failed, 0, 0, 1},
        {engine::RewardedAdResult::NoFill, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::RewardedAdService::Name(c.result));
        int watchAds = 0, completed = 0, failed = 0;
        bus.RegisterAction(TaskID::WatchAds, this, [&](const BaseTaskTriggerData&) { ++watchAds; });
        engine::RewardedAdService::nextResult = c.result;
        RewardAdData request;
        request.adCompletedAction = [&] { ++completed; };
        request.adFailedAction = [&] { ++failed; };
        AdManager::ShowRewardedAd(request, "Test");
        bus.DeregisterAction(TaskID::WatchAds, this);
        EXPECT_EQ(watchAds, c.watchAds);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(failed, c.failed);
    }
}

TEST_F(AdManagerTest, AnAdAnsweredOnTheNextFrameAnswersOnce) {
    engine::RewardedAdService::answerNextFrame = true;
    int completed = 0;
    RewardAdData request;
    request.adCompletedAction = [&] { ++completed; };
    AdManager::ShowRewardedAd(request, "Test");
    EXPECT_EQ(completed, 0);
    RunFrames(2);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace game
