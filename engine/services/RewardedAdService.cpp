/*
 * Simulates a rewarded ad by answering each request with the preset nextResult. Show counts and
 * logs the request, then calls back at once or posts the answer to the main thread. The result
 * stays set for later ads until someone changes it or the resets run.
 */
#include "engine/services/RewardedAdService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/StaticResets.h"

namespace engine {

void RewardedAdService::Show(const std::string& placement, std::function<void(RewardedAdResult)> onResult) {
    // The static's initializer runs on the first Show only, so the reset is registered once.
    static const bool registered = [] {
        StaticResets::Register([] {
            nextResult = RewardedAdResult::Completed;
            answerNextFrame = false;
            shownCount_ = 0;
        });
        return true;
    }();
    (void)registered;

    ++shownCount_;
    // Copied so that a posted answer keeps this result even if nextResult changes before it runs.
    RewardedAdResult result = nextResult;
    Log::Info("ads: rewarded ad at '" + placement + "': " + Name(result) + " (simulated)");
    if (!onResult) return;
    if (answerNextFrame) {
        MainThread::Post([onResult = std::move(onResult), result] { onResult(result); });
        return;
    }
    onResult(result);
}

const char* RewardedAdService::Name(RewardedAdResult result) {
    switch (result) {
        case RewardedAdResult::Completed:
            return "completed";
        case RewardedAdResult::Failed:
            return "failed";
        case RewardedAdResult::NoFill:
            return "no fill";
    }
    return "unknown";
}

}  // namespace engine
