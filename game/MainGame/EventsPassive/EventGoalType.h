#pragma once

namespace game {

/// What a live event's goal counts. Saved as its number.
enum class EventGoalType {
    None = 0,
    MergeItem = 1,
};

}  // namespace game
