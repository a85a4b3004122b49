/*
 * Looks up the gem price of bursting a bubble and checks price tables before they are used. The
 * lookup relies on the order and list lengths that FindUnlockDataFault demands, and Load turns a
 * fault it reports into a content error.
 */
#include "game/MainGame/Gameplay/Bubble/BubbleDataSO.h"

#include <algorithm>

#include "engine/content/ContentError.h"

namespace game {

int BubbleDataSO::GetUnlockCost(int level, int bubbleCount) const {
    if (unlockData.empty()) return 0;  // refused at load and on remote tables; never reached in play
    const BubbleUnlockData* step = &unlockData.front();
    // The search runs from the last step back and the comparison is strict. With steps at 0, 5 and
    // 10, a count of 5 still pays the step at 0, and 6 is the first to pay the step at 5.
    for (auto it = unlockData.rbegin(); it != unlockData.rend(); ++it) {
        if (it->bubbleCount < bubbleCount) {
            step = &*it;
            break;
        }
    }
    if (step->unlockCost.empty()) return 0;
    int last = static_cast<int>(step->unlockCost.size()) - 1;
    // Level 1 is at index 0. With 6 prices, level 9 is held to index 5, the last price.
    return step->unlockCost[std::clamp(level - 1, 0, last)];
}

int BubbleDataSO::PricedLevels() const {
    if (unlockData.empty()) return 0;
    std::size_t shortest = unlockData.front().unlockCost.size();
    for (const BubbleUnlockData& step : unlockData)
        shortest = std::min(shortest, step.unlockCost.size());
    return static_cast<int>(shortest);
}

std::string BubbleDataSO::FindUnlockDataFault(const std::vector<BubbleUnlockData>& unlockData,
                                              int highestLevel) {
    const int levels = std::max(highestLevel, static_cast<int>(kLowestBubbleLevel));
    if (unlockData.empty()) return "unlockData is empty";
    for (std::size_t i = 0; i < unlockData.size(); ++i) {
        const BubbleUnlockData& step = unlockData[i];
        std::string at = "unlockData[" + std::to_string(i) + "]";
        if (step.bubbleCount < 0) return at + ".bubbleCount must not be negative";
        // Equal counts are allowed; the lookup then finds the later of the two steps first.
        if (i > 0 && step.bubbleCount < unlockData[i - 1].bubbleCount)
            return at + ".bubbleCount must not be below the step before it";
        // Prices are listed from level 1, so a list must also hold entries for the levels below
        // kLowestBubbleLevel.
        if (step.unlockCost.size() < static_cast<std::size_t>(levels))
            return at + ".unlockCost must price every level from " + std::to_string(kLowestBubbleLevel) +
                   " to " + std::to_string(levels);
        if (std::any_of(step.unlockCost.begin(), step.unlockCost.end(), [](int gems) { return gems < 0; }))
            return at + ".unlockCost must not hold a negative price";
    }
    return "";
}

BubbleDataSO BubbleDataSO::Load(const engine::ContentFile& file) {
    BubbleDataSO data = file.Read<BubbleDataSO>();
    std::string fault = FindUnlockDataFault(data.unlockData);
    if (!fault.empty()) {
        // A fault reads as field, space, reason, so the first space splits it: "unlockData is
        // empty" gives "unlockData" and "is empty". Field names in these texts must therefore hold
        // no space.
        std::size_t space = fault.find(' ');
        throw engine::ContentError(file.Name(), fault.substr(0, space), fault.substr(space + 1));
    }
    return data;
}

}  // namespace game
