#pragma once
#include <functional>
#include <string>

namespace engine {

/// How a rewarded ad ends.
enum class RewardedAdResult {
    Completed,  // watched to its end: the player earns the reward
    Failed,     // started but did not finish (closed early, playback error)
    NoFill,     // the network had no ad to show
};

/// The rewarded-ad service as the game sees it: one request, one answer.
/// This build has no ad network, so the ad is simulated: tests and scripts
/// choose how the next ads end (NextResult), and whether the answer comes
/// inside the call or on a later frame (answerNextFrame). Program-wide; the
/// choices go back to "complete at once" on StaticResets::RunAll.
class RewardedAdService final {
public:
    static inline RewardedAdResult nextResult = RewardedAdResult::Completed;
    static inline bool answerNextFrame = false;  // answer through MainThread at the next frame start

    /// Shows a rewarded ad for the placement; onResult runs exactly once.
    static void Show(const std::string& placement, std::function<void(RewardedAdResult)> onResult);
    static int ShownCount() { return shownCount_; }  // requests since the last reset
    static const char* Name(RewardedAdResult result);

private:
    static inline int shownCount_ = 0;
};

}  // namespace engine
