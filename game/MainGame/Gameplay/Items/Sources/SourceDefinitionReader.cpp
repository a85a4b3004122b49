/*
 * Turns one JSON object into a source definition by choosing the reader for its item type, and
 * supplies the checks those readers have in common. Optional fields fall back to a default, while
 * a value of the wrong type or out of range raises a ContentError with the path of the field.
 * Nothing is kept between calls, so the order of reads does not matter except inside ReadBase.
 */
#include "game/MainGame/Gameplay/Items/Sources/SourceDefinitionReader.h"

#include "game/MainGame/Gameplay/Items/Sources/BreakableSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Sources/StaticSourceItemDataSO.h"

namespace game {

std::shared_ptr<BaseItemDataSO> SourceDefinitionReader::Read(const engine::ContentFile& file,
                                                             const engine::json::Value& json,
                                                             const std::string& where,
                                                             const ComponentId& categoryId, int itemType) {
    switch (static_cast<ItemType>(itemType)) {
        case ItemType::Source:
            return SimpleSourceItemDataSO::Read(file, json, where, categoryId);
        case ItemType::Breakable:
            return BreakableSourceItemDataSO::Read(file, json, where, categoryId);
        case ItemType::StaticSimpleSource:
        case ItemType::StaticWrappedSource:
            return StaticSourceItemDataSO::Read(file, json, where, categoryId,
                                                static_cast<ItemType>(itemType));
        // Covers the other known kinds as well as numbers that match no kind; the caller has to
        // handle the null result.
        default:
            return nullptr;
    }
}

void SourceDefinitionReader::ReadBase(const engine::ContentFile& file, const engine::json::Value& json,
                                      const std::string& where, const ComponentId& categoryId,
                                      ItemType itemType, BaseItemDataSO& into) {
    // The id is the one base field without a fallback, and it must be a JSON string; a number is
    // rejected as missing too.
    if (!json.contains("itemId") || !json.at("itemId").is_string())
        throw engine::ContentError(file.Name(), where + ".itemId", "is missing");
    into.itemType = itemType;
    into.categoryId = categoryId;
    into.itemId = ComponentId(json.at("itemId").get<std::string>());
    into.nextItemId = ComponentId(Field<std::string>(file, json, "nextItemId", where, "None"));
    into.level = Field<int>(file, json, "level", where, 1);
    if (into.level < 1) throw engine::ContentError(file.Name(), where + ".level", "must be 1 or above");
    // The fallback argument is evaluated even when itemName is present, so the id has to be
    // assigned to the definition before this call.
    into.itemName = Field<std::string>(file, json, "itemName", where, into.ItemId());
    into.isDeletable = Field<bool>(file, json, "isDeletable", where, false);
}

RewardData SourceDefinitionReader::Reward(const engine::ContentFile& file, const engine::json::Value& json,
                                          const std::string& field, const std::string& where) {
    // A missing field yields 0 Coin, which passes both checks below. A zero quantity is thus
    // accepted, but an authored reward still needs an id even when its quantity is 0.
    RewardData reward = Field<RewardData>(file, json, field, where, RewardData("Coin", 0));
    if (reward.quantity < 0)
        throw engine::ContentError(file.Name(), where + "." + field + ".quantity", "is below 0");
    if (reward.rewardId.IsEmpty())
        throw engine::ContentError(file.Name(), where + "." + field + ".rewardId", "is empty");
    return reward;
}

int SourceDefinitionReader::Percent(const engine::ContentFile& file, const engine::json::Value& json,
                                    const std::string& field, const std::string& where) {
    // Both ends are accepted: 0 and 100 pass, -1 and 101 throw, and a missing field counts as 0.
    int percent = Field<int>(file, json, field, where, 0);
    if (percent < 0 || percent > 100)
        throw engine::ContentError(file.Name(), where + "." + field, "is outside 0..100");
    return percent;
}

}  // namespace game
