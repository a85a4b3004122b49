/*
 * Reads a breakable source's definition from JSON and answers how long to wait for a stack, which
 * item to drop and what to leave behind. Read fills a new definition and throws on a bad value
 * before handing it out, so a definition it returns has at least one stack and a positive total
 * drop weight. Random picks draw a position from a weight list and use it on the matching item
 * list.
 */
#include "game/MainGame/Gameplay/Items/Sources/BreakableSourceItemDataSO.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "game/MainGame/Gameplay/Items/Sources/SourceDefinitionReader.h"
#include "game/MainGame/Managers/Helpers/ProbabilityCalculator.h"

namespace game {

int BreakableSourceItemDataSO::GetIntervalTime(int index) const {
    // Without this return last would be -1, and std::clamp needs a lower bound that does not
    // exceed the upper. With 3 stacks, index -1 reads stack 0 and index 3 reads stack 2.
    if (sourceDropsDataList.empty()) return 0;
    const int last = static_cast<int>(sourceDropsDataList.size()) - 1;
    return sourceDropsDataList[static_cast<std::size_t>(std::clamp(index, 0, last))].itemSpawnTime;
}

// With two staticItemIds, index 0 and 1 return them and index 2 falls through to GetRandomItem. A
// stack or index out of range falls through too, giving a random drop and no error.
std::string BreakableSourceItemDataSO::GetItemIdByIndex(int stack, int index) const {
    if (stack >= 0 && stack < static_cast<int>(sourceDropsDataList.size())) {
        const std::vector<ComponentId>& fixed =
            sourceDropsDataList[static_cast<std::size_t>(stack)].staticItemIds;
        if (index >= 0 && index < static_cast<int>(fixed.size()))
            return fixed[static_cast<std::size_t>(index)].stringId;
    }
    return GetRandomItem();
}

// Keeps one weight per entry in list order, zeros included, because GetRandomItem uses the drawn
// position as an index into sourceItemDataList. Leaving out an entry here would shift the later
// ones.
std::vector<int> BreakableSourceItemDataSO::GetProbabilityList() const {
    std::vector<int> weights;
    for (const SourceItemData& entry : sourceItemDataList)
        weights.push_back(entry.probability);
    return weights;
}

std::vector<int> BreakableSourceItemDataSO::GetRewardProbabilityList() const {
    std::vector<int> weights;
    for (const BreakableSourceRewardData& entry : breakableSourceRewardDatas)
        weights.push_back(entry.probability);
    return weights;
}

std::string BreakableSourceItemDataSO::GetRandomItem() const {
    const int at = ProbabilityCalculator::Calculate(GetProbabilityList());
    // A negative position must be caught before the cast, which would turn -1 into a huge index.
    if (at < 0) return {};
    return sourceItemDataList[static_cast<std::size_t>(at)].itemId.stringId;
}

std::string BreakableSourceItemDataSO::GetRewardItem() const {
    const int at = ProbabilityCalculator::Calculate(GetRewardProbabilityList());
    if (at < 0) return {};
    return breakableSourceRewardDatas[static_cast<std::size_t>(at)].itemId.stringId;
}

// Adds the upper end of each stack's range: 3 to 5 and 2 to 4 give 5 + 4 = 9.
int BreakableSourceItemDataSO::GetMaxDrops() const {
    int total = 0;
    for (const SourceDropsData& stack : sourceDropsDataList)
        total += stack.DropCountRange.max;
    return total;
}

std::vector<std::string> BreakableSourceItemDataSO::GetSpawnItems() const {
    std::vector<std::string> ids;
    for (const SourceItemData& entry : sourceItemDataList)
        ids.push_back(entry.itemId.stringId);
    // Only the fixed ids are checked for repeats; the random ones were copied as they stand.
    // Random A, A, B with fixed B, C gives A, A, B, C, where GetSpawnItemList gives A, B.
    for (const SourceDropsData& stack : sourceDropsDataList) {
        for (const ComponentId& id : stack.staticItemIds) {
            if (std::find(ids.begin(), ids.end(), id.stringId) == ids.end()) ids.push_back(id.stringId);
        }
    }
    return ids;
}

std::vector<std::string> BreakableSourceItemDataSO::GetSpawnItemList() const {
    std::vector<std::string> ids;
    for (const SourceItemData& entry : sourceItemDataList) {
        if (std::find(ids.begin(), ids.end(), entry.itemId.stringId) == ids.end())
            ids.push_back(entry.itemId.stringId);
    }
    return ids;
}

std::shared_ptr<BreakableSourceItemDataSO> BreakableSourceItemDataSO::Read(const engine::ContentFile& file,
                                                                           const engine::json::Value& json,
                                                                           const std::string& where,
                                                                           const ComponentId& categoryId) {
    using Reader = SourceDefinitionReader;
    auto source = std::make_shared<BreakableSourceItemDataSO>();
    Reader::ReadBase(file, json, where, categoryId, ItemType::Breakable, *source);
    source->sellingCost = Reader::Reward(file, json, "sellingCost", where);
    source->rechargeCost = Reader::Reward(file, json, "rechargeCost", where);
    source->sourceItemDataList =
        Reader::Field<std::vector<SourceItemData>>(file, json, "sourceItemDataList", where, {});
    source->sourceDropsDataList =
        Reader::Field<std::vector<SourceDropsData>>(file, json, "sourceDropsDataList", where, {});
    source->breakableSourceRewardDatas = Reader::Field<std::vector<BreakableSourceRewardData>>(
        file, json, "breakableSourceRewardDatas", where, {});
    int weight = 0;
    // Each weight is checked by itself because a sum could hide a bad one: 5 and -2 still add up
    // to 3.
    for (const SourceItemData& entry : source->sourceItemDataList) {
        if (entry.probability < 0)
            throw engine::ContentError(file.Name(), where + ".sourceItemDataList", "has a negative weight");
        weight += entry.probability;
    }
    // An empty list also ends here, since its total stays 0.
    if (weight <= 0)
        throw engine::ContentError(file.Name(), where + ".sourceItemDataList", "has nothing to draw");
    // No positive total is required here, unlike for the drops above: a source may break and leave
    // nothing.
    for (const BreakableSourceRewardData& entry : source->breakableSourceRewardDatas) {
        if (entry.probability < 0)
            throw engine::ContentError(file.Name(), where + ".breakableSourceRewardDatas",
                                       "has a negative weight");
    }
    if (source->sourceDropsDataList.empty())
        throw engine::ContentError(file.Name(), where + ".sourceDropsDataList", "is empty");
    for (std::size_t s = 0; s < source->sourceDropsDataList.size(); ++s) {
        const SourceDropsData& stack = source->sourceDropsDataList[s];
        const std::string at = where + ".sourceDropsDataList[" + std::to_string(s) + "]";
        // A stack drawn as 0 drops would leave a new source neither ready nor waiting.
        if (stack.DropCountRange.min < 1)
            throw engine::ContentError(file.Name(), at + ".DropCountRange.min", "is below 1");
        if (stack.DropCountRange.max < stack.DropCountRange.min)
            throw engine::ContentError(file.Name(), at + ".DropCountRange.max", "is below min");
        if (stack.itemSpawnTime < 0)
            throw engine::ContentError(file.Name(), at + ".itemSpawnTime", "is below 0");
    }
    return source;
}

}  // namespace game
