#include "game/MainGame/Ad/AdManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/services/RewardedAdService.h"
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
    const engine::RewardedAdResult chosen = engine::RewardedAdService::nextResult;
    if (!simulateSuccess) engine::RewardedAdService::nextResult = engine::RewardedAdResult::Failed;
    // The request may die inside its own callback: keep copies of the answers.
    std::function<void()> completed = data.adCompletedAction;
    std::function<void()> failed = data.adFailedAction;
    engine::RewardedAdService::Show(std::string(adName) + "@" + data.location,
                                    [completed, failed](engine::RewardedAdResult result) {
                                        if (result == engine::RewardedAdResult::Completed) {
                                            if (TaskEngine* bus = TaskEngine::Instance())
                                                bus->InvokeAction(TaskID::WatchAds, BaseTaskTriggerData{});
                                            if (completed) completed();
                                            return;
                                        }
                                        if (failed) failed();
                                    });
    engine::RewardedAdService::nextResult = chosen;
}

}  // namespace game
