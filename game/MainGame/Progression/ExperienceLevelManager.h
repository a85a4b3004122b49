#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/core/Event.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Progression/ExperienceLevelData.h"

namespace game {

/// Turns experience points into experience levels. "XP Point" only grows;
/// the "XP Level" rises, one level per call, when CheckForLevelUp finds the
/// points at the current level's threshold: it pays the level's rewards,
/// queues the level-up popup, raises the level and announces it. Called by
/// the story's task completion and by the claim of the experience view,
/// never by serving orders. One singleton manager for the whole run, reached
/// by the story side and the board alike.
class ExperienceLevelManager final : public Manager<ExperienceLevelManager> {
public:
    using Response = std::function<void(bool)>;
    static constexpr std::string_view kContentFile = "Progression/ExperienceLevels";

    /// The new XP level, raised once per level-up after the wallet holds it.
    /// Static: board-side listeners drop their subscription when destroyed.
    static inline engine::StaticEvent<int> OnLevelChange;

    std::vector<ExperienceLevelData> experienceLevels;  // entry i is XP level i + 1; set by the scene builder

    /// Answers false at once when no level-up is due; otherwise completes
    /// one level and answers true once the level-up popup has hidden (at
    /// once without a popup). response may be empty.
    void CheckForLevelUp(Response response = {});
    bool IsLevelUpAvailable() const;
    /// The cumulative threshold and the rewards of a level; past the table's
    /// end the last entry holds for every further level.
    int GetExperiencePoints(int level) const;
    const std::vector<RewardData>& GetRewards(int level) const;
    /// The table index of a level; a level below 1 (a damaged save) reads as level 1.
    int ClampLevel(int level) const;

    // The steps of one level-up, in the order CheckForLevelUp runs them.
    void OnLevelUpAvailable(std::function<void()> onComplete);
    void XpLevelCompleteAnalyticsEvent();
    void OnLevelUp();

    /// The table of content/Progression/ExperienceLevels.json
    /// ({"experienceLevels": [{"experiencePoints": 10, "rewards": [...]}, ...]}).
    /// Throws engine::ContentError naming the file and the field: an empty
    /// table, a negative threshold or one below the level before it, a
    /// reward without an id or with a quantity below 1.
    static std::vector<ExperienceLevelData> LoadExperienceLevels(const engine::ContentFile& file);
};

}  // namespace game
