/*
 * Turns the named separator slots into consecutive draw-order ranges, one per part, computed only
 * when Split runs, so a changed draw order or name list needs another call.
 */
#include "engine/rig/SkeletonRenderSeparator.h"

#include <algorithm>

namespace engine {

SkeletonPartsRenderer& SkeletonRenderSeparator::AddPartsRenderer(int sortingOrder) {
    SkeletonPartsRenderer& part = parts_.emplace_back();
    part.name = "Part " + std::to_string(parts_.size() - 1);
    part.sortingOrder = sortingOrder;
    // The reference holds only until the next part is added, as parts_ may reallocate.
    return part;
}

void SkeletonRenderSeparator::Split(const Skeleton& skeleton) {
    const std::vector<int>& order = skeleton.DrawOrder();
    std::vector<int> cuts;  // draw-order positions of the separators
    for (const std::string& name : separatorSlotNames) {
        int slot = skeleton.FindSlotIndex(name);
        auto it = std::find(order.begin(), order.end(), slot);
        if (slot >= 0 && it != order.end()) cuts.push_back(static_cast<int>(it - order.begin()));
    }
    std::sort(cuts.begin(), cuts.end());
    // A repeated cut would use up a part on an empty range, such as 3 to 2.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    size_t needed = cuts.size() + 1;
    while (parts_.size() < needed)
        AddPartsRenderer(parts_.empty() ? 0 : parts_.back().sortingOrder + 1);
    // Cuts at 2 and 5 give 0 to 2, 3 to 5, and 6 to the end.
    int first = 0;
    for (size_t k = 0; k < parts_.size(); ++k) {
        SkeletonPartsRenderer& part = parts_[k];
        if (k < cuts.size()) {
            part.firstSlot = first;
            part.lastSlot = cuts[k];
            first = cuts[k] + 1;
        } else if (k == cuts.size()) {
            part.firstSlot = first;
            part.lastSlot = -1;
        } else {
            part.firstSlot = 0;  // a spare part draws nothing
            part.lastSlot = -2;
        }
    }
}

}  // namespace engine
