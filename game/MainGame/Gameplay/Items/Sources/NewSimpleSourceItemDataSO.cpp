/*
 * Turns a JSON asset of energy-source definitions into a BoardItemsDataSO, and answers which spawn
 * table or cooldown schedule applies at a level. LoadSet walks the categories and hands each item
 * to ReadSource, which reads values through Field and checks them before the item joins its
 * category. Content that fails a check throws ContentError with the asset name and the path of the
 * field, so the caller gets a complete set or none. Level ranges are consulted in the lookups,
 * which throw std::logic_error when no range holds the level.
 */
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItemDataSO.h"

#include <set>
#include <stdexcept>

#include "engine/content/ContentError.h"

namespace game {
namespace {

using engine::ContentError;

// Reads one optional field. An absent field gives the fallback, while a present one that cannot be
// converted is rethrown as a ContentError whose path joins where and field, such as
// "categoryDataSOs[0].items[2].level".
template <class T>
T Field(const engine::ContentFile& file, const engine::json::Value& object, const std::string& field,
        const std::string& where, T fallback) {
    if (!object.contains(field)) return fallback;
    try {
        return engine::json::FromValue<T>(object.at(field));
    } catch (const std::exception& error) {
        throw ContentError(file.Name(), where + "." + field, error.what());
    }
}

// Builds one definition by reading the plain fields first and then checking both lists entry by
// entry. The categoryId comes from the enclosing category, not from the item's own JSON.
std::shared_ptr<NewSimpleSourceItemDataSO> ReadSource(const engine::ContentFile& file,
                                                      const engine::json::Value& json,
                                                      const std::string& where,
                                                      const ComponentId& categoryId) {
    auto source = std::make_shared<NewSimpleSourceItemDataSO>();
    source->itemType = ItemType::NewSimpleSource;
    // The fallback is the expected kind itself, so an item may leave itemType out; a different
    // number is refused.
    int type = Field<int>(file, json, "itemType", where, static_cast<int>(ItemType::NewSimpleSource));
    if (type != static_cast<int>(ItemType::NewSimpleSource))
        throw ContentError(file.Name(), where + ".itemType", "is not an energy source (17)");
    source->categoryId = categoryId;
    // Checked by hand because Field would quietly turn a missing id into its fallback.
    if (!json.contains("itemId")) throw ContentError(file.Name(), where + ".itemId", "is missing");
    source->itemId = ComponentId(Field<std::string>(file, json, "itemId", where, ""));
    source->nextItemId = ComponentId(Field<std::string>(file, json, "nextItemId", where, "None"));
    source->level = Field<int>(file, json, "level", where, 1);
    if (source->level < 1) throw ContentError(file.Name(), where + ".level", "must be 1 or above");
    // Falls back to the item's id, so itemId has to be read before this line.
    source->itemName = Field<std::string>(file, json, "itemName", where, source->ItemId());
    // An item without a price sells for 0 "Coin"; a negative price is refused below.
    source->sellingCost = Field<RewardData>(file, json, "sellingCost", where, RewardData("Coin", 0));
    if (source->sellingCost.quantity < 0)
        throw ContentError(file.Name(), where + ".sellingCost.quantity", "is below 0");
    source->rechargePercentageForAd = Field<int>(file, json, "rechargePercentageForAd", where, 0);
    if (source->rechargePercentageForAd < 0 || source->rechargePercentageForAd > 100)
        throw ContentError(file.Name(), where + ".rechargePercentageForAd", "is outside 0..100");
    source->timerDataVersion = Field<int>(file, json, "timerDataVersion", where, 0);
    source->resetTimeGap = Field<int>(file, json, "resetTimeGap", where, 0);
    source->itemDataVersion = Field<int>(file, json, "itemDataVersion", where, 0);
    // A missing list reads as an empty one, so the emptiness checks below catch both cases with
    // the same message.
    source->itemProbabilityDatas =
        Field<std::vector<ItemProbabilityData>>(file, json, "itemProbabilityDatas", where, {});
    source->levelBaseItemTimerDatas =
        Field<std::vector<LevelBaseItemTimerData>>(file, json, "levelBaseItemTimerDatas", where, {});
    if (source->itemProbabilityDatas.empty())
        throw ContentError(file.Name(), where + ".itemProbabilityDatas", "is empty");
    if (source->levelBaseItemTimerDatas.empty())
        throw ContentError(file.Name(), where + ".levelBaseItemTimerDatas", "is empty");
    for (std::size_t t = 0; t < source->itemProbabilityDatas.size(); ++t) {
        const ItemProbabilityData& table = source->itemProbabilityDatas[t];
        std::string at = where + ".itemProbabilityDatas[" + std::to_string(t) + "]";
        if (table.itemInfos.empty()) throw ContentError(file.Name(), at + ".itemInfos", "is empty");
        // The set is made anew for each table: an id may appear in several tables, but not twice
        // within one.
        std::set<std::string> ids;
        for (const ItemInfo& info : table.itemInfos) {
            if (!ids.insert(info.itemId.stringId).second)
                throw ContentError(file.Name(), at + ".itemInfos",
                                   "'" + info.itemId.stringId + "' is listed twice");
            // A weight of 0 passes; only negative weights are refused.
            if (info.probability < 0)
                throw ContentError(file.Name(), at + ".itemInfos", "has a negative weight");
        }
    }
    for (std::size_t s = 0; s < source->levelBaseItemTimerDatas.size(); ++s) {
        const LevelBaseItemTimerData& schedule = source->levelBaseItemTimerDatas[s];
        std::string at = where + ".levelBaseItemTimerDatas[" + std::to_string(s) + "].itemTimerDatas";
        if (schedule.itemTimerDatas.empty()) throw ContentError(file.Name(), at, "is empty");
        // A step needs at least one spawn, while a length of 0 seconds is accepted.
        for (const ItemTimerData& step : schedule.itemTimerDatas) {
            if (step.spawnCount < 1) throw ContentError(file.Name(), at, "has a step of fewer than 1 spawns");
            if (step.seconds < 0) throw ContentError(file.Name(), at, "has a negative length");
        }
    }
    return source;
}

}  // namespace

// The set spots repeats and the vector keeps the order, so tables listing A, B and then B, C give
// A, B, C.
std::vector<std::string> NewSimpleSourceItemDataSO::GetSpawnItemList() const {
    std::vector<std::string> ids;
    std::set<std::string> seen;
    for (const ItemProbabilityData& table : itemProbabilityDatas) {
        for (const ItemInfo& info : table.itemInfos) {
            if (seen.insert(info.itemId.stringId).second) ids.push_back(info.itemId.stringId);
        }
    }
    return ids;
}

// Scans in authored order, so where two ranges hold the same level the earlier table wins. The
// returned reference points into this definition and is good only while the definition lives and
// its list is unchanged.
const ItemProbabilityData& NewSimpleSourceItemDataSO::GetProbabilityDataByLevel(int level) const {
    for (const ItemProbabilityData& table : itemProbabilityDatas) {
        if (table.levelRange.Contains(level)) return table;
    }
    throw std::logic_error("Probaility data can not found. " + ItemId() +
                           " level : " + std::to_string(level));
}

// Works as the table lookup does, and likewise returns a reference into the definition's own list.
const std::vector<ItemTimerData>& NewSimpleSourceItemDataSO::GetItemTimerDataByLevel(int level) const {
    for (const LevelBaseItemTimerData& schedule : levelBaseItemTimerDatas) {
        if (schedule.levelRange.Contains(level)) return schedule.itemTimerDatas;
    }
    throw std::logic_error("Timer data can not found. " + ItemId() + " level : " + std::to_string(level));
}

std::shared_ptr<BoardItemsDataSO> NewSimpleSourceItemDataSO::LoadSet(const engine::ContentFile& file) {
    const engine::json::Value& json = file.Json();
    // The shape is checked before anything is indexed, so a wrong top level is reported as content
    // trouble under the field's name.
    if (!json.is_object() || !json.contains("categoryDataSOs") || !json.at("categoryDataSOs").is_array())
        throw ContentError(file.Name(), "categoryDataSOs", "is not a list");
    auto set = std::make_shared<BoardItemsDataSO>();
    // Declared outside the category loop, so an item id must be unique across the whole asset, not
    // just within its category.
    std::set<std::string> seen;
    const engine::json::Value& categories = json.at("categoryDataSOs");
    for (std::size_t c = 0; c < categories.size(); ++c) {
        std::string where = "categoryDataSOs[" + std::to_string(c) + "]";
        const engine::json::Value& entry = categories[c];
        auto category = std::make_shared<CategoryDataSO>();
        if (!entry.contains("categoryId"))
            throw ContentError(file.Name(), where + ".categoryId", "is missing");
        category->categoryId = ComponentId(Field<std::string>(file, entry, "categoryId", where, ""));
        category->categoryName =
            Field<std::string>(file, entry, "categoryName", where, category->categoryId.stringId);
        // A category without "items" gets an empty list and still joins the set.
        const engine::json::Value& items = entry.value("items", engine::json::Value::array());
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string itemWhere = where + ".items[" + std::to_string(i) + "]";
            std::shared_ptr<NewSimpleSourceItemDataSO> item =
                ReadSource(file, items[i], itemWhere, category->categoryId);
            if (!seen.insert(item->ItemId()).second)
                throw ContentError(file.Name(), itemWhere + ".itemId",
                                   "'" + item->ItemId() + "' is listed twice");
            category->items.push_back(std::move(item));
        }
        // The id is copied before the next line moves category away; swapping the two would
        // dereference an empty pointer.
        set->sourceCategories.push_back(category->categoryId);
        set->categoryDataSOs.push_back(std::move(category));
    }
    return set;
}

}  // namespace game
