/*
 * Builds a static source's definition from JSON and refuses content that would leave the source
 * with nothing to do. Read fills the base fields first, then the source's own, then the nested
 * list data, checking values as it goes; the first bad one throws, so a half-read definition is
 * not returned. An absent optional field takes its default, and the check after it decides whether
 * that default is acceptable.
 */
#include "game/MainGame/Gameplay/Items/Sources/StaticSourceItemDataSO.h"

#include "engine/content/ContentError.h"
#include "game/MainGame/Gameplay/Items/Sources/SourceDefinitionReader.h"

namespace game {

std::string StaticSourceItemDataSO::Description() const {
    return CategoryName() + " Level " + std::to_string(level) + ". Tap to produce items.";
}

std::shared_ptr<StaticSourceItemDataSO> StaticSourceItemDataSO::Read(const engine::ContentFile& file,
                                                                     const engine::json::Value& json,
                                                                     const std::string& where,
                                                                     const ComponentId& categoryId,
                                                                     ItemType itemType) {
    using Reader = SourceDefinitionReader;
    auto source = std::make_shared<StaticSourceItemDataSO>();
    Reader::ReadBase(file, json, where, categoryId, itemType, *source);
    source->rechargePercentageForAd = Reader::Percent(file, json, "rechargePercentageForAd", where);
    source->description = Reader::Field<std::string>(file, json, "description", where, "");
    source->rewardItemsAtBreakSource =
        Reader::Field<std::vector<ComponentId>>(file, json, "rewardItemsAtBreakSource", where, {});
    source->totalStack = Reader::Field<int>(file, json, "totalStack", where, 1);
    if (source->totalStack < 1) throw engine::ContentError(file.Name(), where + ".totalStack", "is below 1");
    const std::string dataAt = where + "._staticSourceItemData";
    // The nested object has no default: without this check the at() below would fail with the JSON
    // library's own error instead of one naming the asset and field.
    if (!json.contains("_staticSourceItemData"))
        throw engine::ContentError(file.Name(), dataAt, "is missing");
    const engine::json::Value& data = json.at("_staticSourceItemData");
    source->_staticSourceItemData.cooldownTime = Reader::Field<int>(file, data, "cooldownTime", dataAt, 0);
    // A rest of no time would leave what an emptied list does undecided.
    if (source->_staticSourceItemData.cooldownTime <= 0)
        throw engine::ContentError(file.Name(), dataAt + ".cooldownTime", "must be above 0");
    source->_staticSourceItemData.rechargeCost = Reader::Reward(file, data, "rechargeCost", dataAt);
    source->_staticSourceItemData.itemDatas =
        Reader::Field<std::vector<StaticSourceItemData::ItemData>>(file, data, "itemDatas", dataAt, {});
    for (const StaticSourceItemData::ItemData& entry : source->_staticSourceItemData.itemDatas) {
        // GetSpawnItem would treat a negative quantity as zero, and other entries could then hide
        // it from the emptiness check below.
        if (entry.quantity < 0)
            throw engine::ContentError(file.Name(), dataAt + ".itemDatas", "has a negative quantity");
    }
    // Tests the expanded list, not itemDatas: a single entry of quantity 0 makes itemDatas
    // non-empty yet expands to nothing, and is refused here.
    if (source->GetSpawnItems().empty())
        throw engine::ContentError(file.Name(), dataAt + ".itemDatas", "gives nothing");
    return source;
}

}  // namespace game
