#pragma once
#include <string>

namespace game {

class Cell;

/// Decides whether a merge floats a bubble copy of its result nearby. Owned
/// by the ItemHandler, made when it wakes; its count starts at 0 with every
/// board. Until bubbles exist on the board it never makes one.
class BubbleGenerator final {
public:
    static constexpr int LEVEL_REQUIRED_FOR_BUBBLE = 3;
    static constexpr int MAX_BUBBLE_ON_GRID = 3;

    void TryGenerateBubble(const std::string& itemId, Cell* lastCell);
    int BubbleCount() const { return _bubbleCount; }

private:
    int _bubbleCount = 0;
};

}  // namespace game
