#include "game/MainGame/Ad/AdManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/BaseTaskTriggerData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"

namespace game {

void AdManager::ShowRewardedAd(const RewardAdData& data, std::string_view adName) {
    static const bool registered = [] {
        engine::StaticResets::Register([] {
            simulateSuccess = true;
            shownCount_ = 0;
        });
        return true;
    }();
    (void)registered;

    ++shownCount_;
    bool success = simulateSuccess;
    engine::Log::Info("ads: rewarded ad '" + std::string(adName) + "' at '" + data.location + "' (place " +
                      std::to_string(static_cast<int>(data.rewardAdPlace)) + ") " +
                      (success ? "completed" : "failed") + " (simulated)");
    // The request may die inside its own callback: keep copies of the answers.
    if (success) {
        std::function<void()> completed = data.adCompletedAction;
        if (TaskEngine* bus = TaskEngine::Instance())
            bus->InvokeAction(TaskID::WatchAds, BaseTaskTriggerData{});
        if (completed) completed();
    } else {
        std::function<void()> failed = data.adFailedAction;
        if (failed) failed();
    }
}

}  // namespace game
