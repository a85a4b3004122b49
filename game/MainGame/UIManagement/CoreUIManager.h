#pragma once
#include "engine/core/Weak.h"
#include "game/MainGame/UIManagement/UIManager.h"

namespace game {

class DailyTaskCompleteFeedback;

/// The registry of the board's views. Exists only while the board is built.
class CoreUIManager final : public UIManager<CoreUIManager> {
public:
    /// The daily tasks' banner of a finished task; set by the board's template.
    engine::Weak<DailyTaskCompleteFeedback> dailyTaskCompleteFeedback;
};

}  // namespace game
