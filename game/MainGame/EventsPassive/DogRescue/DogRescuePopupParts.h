#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/DogRescue/RewardSlotView.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"
#include "game/MainGame/UI/Widgets/FillBar.h"

namespace game {

/// What the Dog Rescue play and end popups share: the parts their templates
/// build (the goal row, the five-slot ladder, the dog with its bubble) and
/// the filling both do. Stateless; the popups hold what it builds.
class DogRescuePopupParts final {
public:
    static constexpr int kLadderSlots = 5;

    struct GoalRow {
        engine::Weak<engine::Image> goalImage;
        engine::Weak<engine::Text> progressText;
        engine::Weak<FillBar> fillBar;
        std::vector<engine::Weak<RewardItemView>> rewardViews;
    };

    /// The goal's token, its rewards and the bar with its count, centred at y in the panel.
    static GoalRow BuildGoalRow(engine::GameObject& panel, float y);
    /// The ladder's slots, left to right, centred at y in the panel.
    static std::vector<engine::Weak<RewardSlotView>> BuildLadder(engine::GameObject& panel, float y);
    /// The dog's place (its figure the first child) and the speech bubble with text, at y.
    static engine::GameObject& BuildDog(engine::GameObject& panel, float y, const engine::Template* dogFigure,
                                        const std::string& text, engine::Weak<engine::GameObject>& bubble);

    /// Rewards in the views (all hidden first), progress of goal in the bar at once.
    static void FillGoal(const GoalRow& row, const std::vector<RewardData>& rewards, int progress, int goal);
    /// Scales object from 0 up to its size over a short pop.
    static engine::Routine PopIn(engine::Weak<engine::GameObject> object);
};

}  // namespace game
