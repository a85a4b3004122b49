#pragma once
#include "game/MainGame/Features/DailyTask/BaseTaskView.h"

namespace game {

/// A finished and paid task's look of its row: the common parts and a tick.
class ClaimedTaskView final : public BaseTaskView {};

}  // namespace game
