#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/MainGame/Gameplay/Bubble/BubbleDataSO.h"

namespace game {

class BubbleItem;
class Cell;

/// Decides whether a merge floats a bubble copy of its result nearby, and
/// prices bursting one. Owned by the ItemHandler, made when it wakes; its
/// count starts at 0 with every board. It prices with the run's shared
/// bubble asset, the one the bubbles' remote record writes, so an accepted
/// remote table reaches the bubbles.
class BubbleGenerator final {
public:
    static constexpr int LEVEL_REQUIRED_FOR_BUBBLE = 3;
    static constexpr int MAX_BUBBLE_ON_GRID = 3;
    static constexpr int kAdUnlockMin = 4;  // AdUnlockRange, both ends included
    static constexpr int kAdUnlockMax = 6;
    static constexpr int kXpLevelRequired = 5;  // bubbles from this experience level up

    BubbleGenerator();

    /// The tuning: the persistent BubbleConfig's asset when there is one;
    /// else (a board built on its own) the content's table, read here.
    std::shared_ptr<const BubbleDataSO> bubbleDataSO;

    void TryGenerateBubble(const std::string& itemId, Cell* lastCell);
    bool CanGenerateBubble(const std::string& itemId) const;
    static bool IsSameBubbleItemSpawned(const std::string& itemId, const std::vector<BubbleItem*>& bubbles);
    void GenerateBubble(const std::string& itemId, Cell& lastCell, Cell& cell);
    static bool CanUnlockByAd(int level) { return level >= kAdUnlockMin && level <= kAdUnlockMax; }
    int BubbleCount() const { return _bubbleCount; }

    /// Gems to burst a bubble of an item of this level, at the current count.
    int GetBubbleUnlockData(int level) const;
    std::string BubbleDropItem() const;

private:
    int _bubbleCount = 0;
};

}  // namespace game
