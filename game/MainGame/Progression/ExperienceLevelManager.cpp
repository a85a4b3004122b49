/*
 * Compares the wallet's experience points with a table of thresholds and completes one level when
 * they reach it. CheckForLevelUp runs the availability test, the analytics event, the payment with
 * its popup, then the raise of the level and its announcement. Points and level live in
 * DataManager, so the steps before OnLevelUp still read the level being completed; raising it
 * earlier would shift the rewards, the event and the popup by one. LoadExperienceLevels checks the
 * table these lookups rely on.
 */
#include "game/MainGame/Progression/ExperienceLevelManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/AnalyticsCurrencyRangeFinder.h"
#include "game/MainGame/Analytics/AnalyticsManager.h"
#include "game/MainGame/Analytics/LevelAnalytics.h"
#include "game/MainGame/Analytics/TimeBasedAnalyticsHandler.h"
#include "game/MainGame/Progression/XpLevelCompleteView.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"

namespace game {

// With thresholds 10 and 25, level 1 and 30 points, one call completes level 1 and leaves level 2
// due; it takes another call to complete that.
void ExperienceLevelManager::CheckForLevelUp(Response response) {
    if (!IsLevelUpAvailable()) {
        if (response) response(false);
        return;
    }
    // Sent before the payment, so the coin and gem ranges describe the wallet without this level's
    // rewards.
    XpLevelCompleteAnalyticsEvent();
    OnLevelUpAvailable([response = std::move(response)] {
        if (response) response(true);
    });
}

bool ExperienceLevelManager::IsLevelUpAvailable() const {
    // Without this test the threshold lookup below would throw on an empty table.
    if (experienceLevels.empty()) {
        engine::Log::Error("ExperienceLevelManager: no experience levels; no level-up");
        return false;
    }
    if (DataManager::Instance() == nullptr) return false;
    return DataManager::ExperiencePoint() >= GetExperiencePoints(DataManager::ExperienceLevel());
}

int ExperienceLevelManager::ClampLevel(int level) const {
    // With three entries last is 2, so level 1 gives 0, level 3 gives 2 and level 7 also gives 2.
    // For an empty table the max keeps the upper bound at 1, as std::clamp needs a range that is
    // not reversed.
    int last = static_cast<int>(experienceLevels.size()) - 1;
    // A saved level can hold any int: clamp before counting from zero.
    return std::clamp(level, 1, std::max(last, 0) + 1) - 1;
}

int ExperienceLevelManager::GetExperiencePoints(int level) const {
    return experienceLevels.at(ClampLevel(level)).experiencePoints;
}

// The reference points into experienceLevels and holds until that vector changes;
// OnLevelUpAvailable takes a copy.
const std::vector<RewardData>& ExperienceLevelManager::GetRewards(int level) const {
    int index = ClampLevel(level);
    engine::Log::Info("index Level: " + std::to_string(index));
    return experienceLevels.at(index).rewards;
}

void ExperienceLevelManager::OnLevelUpAvailable(std::function<void()> onComplete) {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr) return;
    int completed = DataManager::ExperienceLevel();
    std::vector<RewardData> rewards = GetRewards(completed);
    // The popup opens only through the queue; without one nothing would ever hide it.
    XpLevelCompleteView* popup = GameplayUIManager::GetView<XpLevelCompleteView>();
    const bool flown = popup != nullptr && QueueHandler::Instance() != nullptr;
    // Paid before the popup shows. Its flights raise each counter as their icons land, so the
    // counters are left alone now: raised here too, the player would see the rewards twice.
    wallet->AddRewardValue(rewards, !flown);
    if (flown) {
        // SetView adds one to the wallet's level, so it has to run before OnLevelUp: from level 4
        // it shows 5, afterwards it would show 6. onComplete now waits for the popup to hide,
        // while the level rises at once.
        popup->SetView(rewards, std::move(onComplete));
        OnLevelUp();
        return;
    }
    OnLevelUp();
    if (onComplete) onComplete();
}

void ExperienceLevelManager::XpLevelCompleteAnalyticsEvent() {
    // The day count and the currency ranges join this event with the analytics services.
    TimeBasedAnalyticsHandler* days = TimeBasedAnalyticsHandler::Instance();
    LevelAnalytics::XPLevelComplete(
        DataManager::ExperienceLevel(), days == nullptr ? 0 : days->PlayerDayCount(),
        AnalyticsCurrencyRangeFinder::GetRangeOfCurrency(CurrencyConstants::COIN, DataManager::Coin()),
        AnalyticsCurrencyRangeFinder::GetRangeOfCurrency(CurrencyConstants::GEM, DataManager::Gem()));
}

void ExperienceLevelManager::OnLevelUp() {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr) return;
    wallet->AddRewardValue(CurrencyConstants::XP_LEVEL, 1, true);
    // The level is read back after the wallet changed, so listeners get the new number, 5 after
    // completing level 4.
    OnLevelChange.Invoke(DataManager::ExperienceLevel());
}

std::vector<ExperienceLevelData> ExperienceLevelManager::LoadExperienceLevels(
    const engine::ContentFile& file) {
    std::vector<ExperienceLevelData> levels =
        file.ReadField<std::vector<ExperienceLevelData>>("experienceLevels");
    if (levels.empty()) throw engine::ContentError(file.Name(), "experienceLevels", "is empty");
    int previous = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        std::string field = "experienceLevels[" + std::to_string(i) + "]";
        const ExperienceLevelData& level = levels[i];
        if (level.experiencePoints < 0)
            throw engine::ContentError(file.Name(), field + ".experiencePoints", "is negative");
        // Equal neighbours pass: 10, 25, 25 loads, while 10, 25, 20 fails at experienceLevels[2].
        if (level.experiencePoints < previous)
            throw engine::ContentError(file.Name(), field + ".experiencePoints",
                                       "is below the level before it (the thresholds are running totals)");
        previous = level.experiencePoints;
        for (size_t j = 0; j < level.rewards.size(); ++j) {
            std::string reward = field + ".rewards[" + std::to_string(j) + "]";
            if (level.rewards[j].rewardId.IsEmpty() || level.rewards[j].rewardId.IsNone())
                throw engine::ContentError(file.Name(), reward + ".rewardId", "names no reward");
            if (level.rewards[j].quantity < 1)
                throw engine::ContentError(file.Name(), reward + ".quantity", "must be at least 1");
        }
    }
    return levels;
}

}  // namespace game
