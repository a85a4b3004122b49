#pragma once

namespace game {

/// The gameplay actions announced on the action bus; saved as their numbers,
/// so a value never changes. Energy earns before it spends, unlike coins and gems.
enum class TaskID : int {
    None = 0,
    CoinSpend = 1,
    CoinEarn = 2,
    GemSpend = 3,
    GemEarn = 4,
    EnergyEarn = 5,
    EnergySpend = 6,
    ServeOrder = 7,
    ServeItems = 8,
    Merge = 9,
    WatchAds = 10,
    BurstBubbles = 11,
    LeafEarn = 12,  // no wallet id feeds these two
    LeafSpend = 13,
    ItemSpawnByEnergy = 14,
};

/// The state of one task; saved as its number.
enum class TaskState : int { None = 0, Running = 1, Claimed = 2, Unclaimed = 3 };

}  // namespace game
