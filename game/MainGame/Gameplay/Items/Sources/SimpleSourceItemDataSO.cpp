/*
 * Builds the definition of a stacked source from JSON and answers lookups on it. Read fills a
 * fresh object, checks the bag weights and the stacks, and hands it out only after the last check,
 * so a bad asset throws and leaves no half-filled definition behind. GetStack relies on the stack
 * numbering that Read enforces.
 */
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItemDataSO.h"

#include <stdexcept>

#include "engine/content/ContentError.h"
#include "game/MainGame/Gameplay/Items/Sources/SourceDefinitionReader.h"

namespace game {

// A definition from Read holds 1..StackCount(), so a miss means the caller passed a number outside
// that range; hence logic_error and not a content error.
const SourceStackData& SimpleSourceItemDataSO::GetStack(int number) const {
    auto found = sourceStackData.find(number);
    if (found == sourceStackData.end())
        throw std::logic_error("stacked source " + ItemId() + " has no stack " + std::to_string(number));
    return found->second;
}

std::string SimpleSourceItemDataSO::Description() const {
    return CategoryName() + " Level " + std::to_string(level) + ". Tap to produce items.";
}

// Weights are not consulted, so an entry of weight 0 is listed too.
std::vector<std::string> SimpleSourceItemDataSO::GetAllDropItemList() const {
    std::vector<std::string> ids;
    for (const SourceItemData& entry : sourceItemDataList)
        ids.push_back(entry.itemId.stringId);
    return ids;
}

std::shared_ptr<SimpleSourceItemDataSO> SimpleSourceItemDataSO::Read(const engine::ContentFile& file,
                                                                     const engine::json::Value& json,
                                                                     const std::string& where,
                                                                     const ComponentId& categoryId) {
    using Reader = SourceDefinitionReader;
    auto source = std::make_shared<SimpleSourceItemDataSO>();
    Reader::ReadBase(file, json, where, categoryId, ItemType::Source, *source);
    source->sellingCost = Reader::Reward(file, json, "sellingCost", where);
    source->rechargeCost = Reader::Reward(file, json, "rechargeCost", where);
    source->rechargePercentageForAd = Reader::Percent(file, json, "rechargePercentageForAd", where);
    source->sourceResetTime = Reader::Field<int>(file, json, "sourceResetTime", where, 0);
    if (source->sourceResetTime < 0)
        throw engine::ContentError(file.Name(), where + ".sourceResetTime", "is below 0");
    source->sourceItemDataList =
        Reader::Field<std::vector<SourceItemData>>(file, json, "sourceItemDataList", where, {});
    source->sourceDropsDataList =
        Reader::Field<std::vector<SourceDropsData>>(file, json, "sourceDropsDataList", where, {});
    // Single weights may be 0 as long as the sum is positive: 3, 0, 2 give 5 and pass, while 0, 0
    // are refused. Negative weights are refused one by one, because a sum such as -1 + 5 would
    // hide them.
    int bag = 0;
    for (const SourceItemData& entry : source->sourceItemDataList) {
        if (entry.probability < 0)
            throw engine::ContentError(file.Name(), where + ".sourceItemDataList", "has a negative weight");
        bag += entry.probability;
    }
    if (bag <= 0)
        throw engine::ContentError(file.Name(), where + ".sourceItemDataList", "puts nothing into the bag");
    // Stacks are keyed by their number, as text in JSON: {"1": {...}, "2": {...}}.
    const std::string stacksAt = where + ".sourceStackData";
    if (!json.contains("sourceStackData") || !json.at("sourceStackData").is_object() ||
        json.at("sourceStackData").empty())
        throw engine::ContentError(file.Name(), stacksAt, "has no stacks");
    for (const auto& [key, value] : json.at("sourceStackData").items()) {
        int number = 0;
        // stoi throws one exception for text that starts with no number and another for a number
        // too big for int; both become a ContentError that names the key.
        try {
            number = std::stoi(key);
        } catch (const std::exception&) {
            throw engine::ContentError(file.Name(), stacksAt, "'" + key + "' is not a stack number");
        }
        SourceStackData stack =
            Reader::Field<SourceStackData>(file, json.at("sourceStackData"), key, stacksAt, {});
        if (stack.spawnCount < 1)
            throw engine::ContentError(file.Name(), stacksAt + "." + key + ".spawnCount", "is below 1");
        if (stack.cooldownTime < 0)
            throw engine::ContentError(file.Name(), stacksAt + "." + key + ".cooldownTime", "is below 0");
        source->sourceStackData[number] = stack;
    }
    // The map holds N distinct numbers, so finding each of 1..N proves there are no others. Keys
    // 1, 2 and 4 give N = 3 and fail at 3.
    for (int number = 1; number <= source->StackCount(); ++number) {
        if (source->sourceStackData.count(number) == 0)
            throw engine::ContentError(file.Name(), stacksAt,
                                       "is not numbered 1.." + std::to_string(source->StackCount()));
    }
    return source;
}

}  // namespace game
