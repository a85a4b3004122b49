/*
 * Works out what a package holds from its entry list. GetItemIdList places the minimum copies
 * first, fills up to totalDrops by weighted draws and shuffles the result, so the guaranteed items
 * are not grouped at the front.
 */
#include "game/MainGame/ScriptableObjects/Items/PackageItemDataSO.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "game/MainGame/Managers/Helpers/Extensions.h"
#include "game/MainGame/Managers/Helpers/ProbabilityCalculator.h"

namespace game {

std::string PackageItemDataSO::Description() const {
    return itemName + " Tier " + std::to_string(level) + ".Tap to spawn items.";
}

// With no entries this is still a present, empty list, unlike the base class's nullopt.
std::optional<std::vector<std::string>> PackageItemDataSO::SpawnItemList() const {
    std::vector<std::string> ids;
    for (const PackageItemInfo& info : itemInfos)
        ids.push_back(info.itemId.stringId);
    return ids;
}

int PackageItemDataSO::SelectedIndex() const {
    std::vector<int> weights;
    for (const PackageItemInfo& info : itemInfos)
        weights.push_back(info.probability);
    return ProbabilityCalculator::Calculate(weights);
}

// With totalDrops 5, A at 2..3 and B at 1..4, the list starts as A, A, B and two draws follow; if
// the first gives A, its weight drops to 0 and the second must give B. Minimums are not cut: when
// they add up to more than totalDrops, the loop is skipped and the list is longer.
std::vector<std::string> PackageItemDataSO::GetItemIdList() const {
    std::vector<std::string> list;
    // Counted by id rather than by entry, so two entries naming the same item share one count,
    // each comparing it with its own max.
    std::map<std::string, int> copies;
    for (const PackageItemInfo& info : itemInfos) {
        for (int i = 0; i < info.dropRange.min; ++i)
            list.push_back(info.itemId.stringId);
        copies[info.itemId.stringId] += std::max(0, info.dropRange.min);
    }
    while (static_cast<int>(list.size()) < totalDrops) {
        // An entry at its cap is drawn with weight 0: the same odds as drawing
        // again, but a definition whose caps cannot reach totalDrops ends here
        // instead of drawing forever.
        std::vector<int> weights;
        bool anyOpen = false;
        for (const PackageItemInfo& info : itemInfos) {
            const bool open = info.probability > 0 && copies[info.itemId.stringId] < info.dropRange.max;
            weights.push_back(open ? info.probability : 0);
            anyOpen = anyOpen || open;
        }
        // Tested before the draw, so the calculator is not handed a list made up only of zeros.
        if (!anyOpen) {
            engine::Log::Error("content error in " +
                               (assetName.empty() ? std::string("package") : assetName) + ": " + ItemId() +
                               ".totalDrops " + std::to_string(totalDrops) +
                               " is more than the entries' max caps allow; the package holds " +
                               std::to_string(list.size()));
            break;
        }
        const int index = ProbabilityCalculator::Calculate(weights);
        const std::string& id = itemInfos[static_cast<std::size_t>(index)].itemId.stringId;
        list.push_back(id);
        copies[id] += 1;
    }
    Extensions::Shuffle(list);
    return list;
}

}  // namespace game
