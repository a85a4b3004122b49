/*
 * Turns the JSON of a content file into shared definitions of chests, and works out what a special
 * item can hand out. LoadSet walks the categories and their items, picks a reader by item kind,
 * and that reader fills a new definition through ReadBase and Field before the Check helpers judge
 * it. An absent optional field gets its fallback, while a bad value throws a ContentError carrying
 * the path to the field, so a file with one bad item yields no set at all. PickDropSet and the
 * items built on these definitions count on what the checks guarantee: at least one entry per list
 * and quantities of 1 or more.
 */
#include "game/MainGame/Gameplay/Items/Special/SpecialItemDataSO.h"

#include <set>

#include "engine/content/ContentError.h"
#include "engine/math/Random.h"
#include "game/MainGame/Gameplay/Items/Special/TimerSpecialItemSO.h"

namespace game {
namespace {

using engine::ContentError;

// Absence and a bad value are different cases: an absent field quietly returns the fallback, a
// present one that doesn't convert to T throws. The conversion error is rethrown with the full
// path, such as "categoryDataSOs[0].items[2].level", since the original exception knows nothing of
// the file.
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

// Fills the fields both kinds share. The category id comes from the enclosing category, not from
// the item's own JSON. itemId is the one key that must be present; the others have fallbacks.
void ReadBase(const engine::ContentFile& file, const engine::json::Value& json, const std::string& where,
              const ComponentId& categoryId, BaseItemDataSO& item) {
    item.categoryId = categoryId;
    if (!json.contains("itemId")) throw ContentError(file.Name(), where + ".itemId", "is missing");
    item.itemId = ComponentId(Field<std::string>(file, json, "itemId", where, ""));
    item.nextItemId = ComponentId(Field<std::string>(file, json, "nextItemId", where, "None"));
    item.level = Field<int>(file, json, "level", where, 1);
    if (item.level < 1) throw ContentError(file.Name(), where + ".level", "must be 1 or above");
    // Has to come after itemId is set, because an item without a name shows its id instead.
    item.itemName = Field<std::string>(file, json, "itemName", where, item.ItemId());
}

// Keeps SpecialItemData::Expand from returning an empty list: with at least one entry and each
// quantity 1 or more, there is something to hand out. An entry of quantity 0 would otherwise
// vanish without a word. The index goes into the path, so the second entry is reported as "[1]".
void CheckEntries(const engine::ContentFile& file, const std::vector<SpecialItemEntry>& entries,
                  const std::string& at) {
    if (entries.empty()) throw ContentError(file.Name(), at, "is empty");
    for (std::size_t e = 0; e < entries.size(); ++e) {
        std::string entry = at + "[" + std::to_string(e) + "]";
        if (entries[e].itemId.stringId.empty() || entries[e].itemId.IsNone())
            throw ContentError(file.Name(), entry + ".itemId", "names no item");
        if (entries[e].quantity < 1) throw ContentError(file.Name(), entry + ".quantity", "is below 1");
    }
}

// A price of 0 passes, only a negative one is refused. That lets the readers' fallback of 0 "Gem"
// through when unlockCost is absent.
void CheckPrice(const engine::ContentFile& file, const RewardData& price, const std::string& at) {
    if (price.quantity < 0) throw ContentError(file.Name(), at + ".quantity", "is below 0");
    if (price.Id().empty() || price.rewardId.IsNone())
        throw ContentError(file.Name(), at + ".rewardId", "names no currency");
}

// Reads all fields first and checks them afterwards, because the timer rule needs two of them
// together: CoolDownTime 0 is fine while isTimerItem is false and throws when it is true.
std::shared_ptr<BaseItemDataSO> ReadSpecial(const engine::ContentFile& file, const engine::json::Value& json,
                                            const std::string& where, const ComponentId& categoryId) {
    auto item = std::make_shared<SpecialItemDataSO>();
    item->itemType = ItemType::Special;
    ReadBase(file, json, where, categoryId, *item);
    item->description = Field<std::string>(file, json, "description", where, "");
    item->isEnergyConsumable = Field<bool>(file, json, "isEnergyConsumable", where, false);
    item->isTimerItem = Field<bool>(file, json, "isTimerItem", where, false);
    item->CoolDownTime = Field<int>(file, json, "CoolDownTime", where, 0);
    item->unlockCost = Field<RewardData>(file, json, "unlockCost", where, RewardData("Gem", 0));
    item->specialItemData = Field<std::vector<SpecialItemData>>(file, json, "specialItemData", where, {});
    if (item->isTimerItem && item->CoolDownTime <= 0)
        throw ContentError(file.Name(), where + ".CoolDownTime", "must be above 0 on a timer item");
    CheckPrice(file, item->unlockCost, where + ".unlockCost");
    if (item->specialItemData.empty())
        throw ContentError(file.Name(), where + ".specialItemData", "is empty");
    // Each drop set is checked by itself, since PickDropSet may choose any of them and an empty
    // one would give a chest with no contents.
    for (std::size_t s = 0; s < item->specialItemData.size(); ++s)
        CheckEntries(file, item->specialItemData[s].items,
                     where + ".specialItemData[" + std::to_string(s) + "].items");
    return item;
}

// Differs from ReadSpecial in that the timer is required whatever the other fields say, so leaving
// out CoolDownTime gives 0 and throws. There is one fixed list of contents in place of alternative
// drop sets.
std::shared_ptr<BaseItemDataSO> ReadTimerSpecial(const engine::ContentFile& file,
                                                 const engine::json::Value& json, const std::string& where,
                                                 const ComponentId& categoryId) {
    auto item = std::make_shared<TimerSpecialItemSO>();
    item->itemType = ItemType::TimerSpecial;
    ReadBase(file, json, where, categoryId, *item);
    item->totalDrops = Field<int>(file, json, "totalDrops", where, 0);
    item->description = Field<std::string>(file, json, "description", where, "");
    item->CoolDownTime = Field<int>(file, json, "CoolDownTime", where, 0);
    item->unlockCost = Field<RewardData>(file, json, "unlockCost", where, RewardData("Gem", 0));
    item->typeForInfo = Field<std::string>(file, json, "typeForInfo", where, "chest");
    item->rechargePercentageForAd = Field<int>(file, json, "rechargePercentageForAd", where, 0);
    item->canUnlockByAd = Field<bool>(file, json, "canUnlockByAd", where, false);
    item->itemDatas = Field<std::vector<SpecialItemEntry>>(file, json, "itemDatas", where, {});
    if (item->CoolDownTime <= 0) throw ContentError(file.Name(), where + ".CoolDownTime", "must be above 0");
    CheckPrice(file, item->unlockCost, where + ".unlockCost");
    // Both ends are allowed: 0 takes nothing off the timer, 100 takes off its whole length, 101
    // throws.
    if (item->rechargePercentageForAd < 0 || item->rechargePercentageForAd > 100)
        throw ContentError(file.Name(), where + ".rechargePercentageForAd", "is outside 0..100");
    CheckEntries(file, item->itemDatas, where + ".itemDatas");
    return item;
}

}  // namespace

// The set only answers whether an id was seen before; the vector keeps the order, which the set
// would lose by sorting. Drop sets {B, A} and {A, C} give B, A, C. Quantities play no part.
std::optional<std::vector<std::string>> SpecialItemDataSO::SpawnItemList() const {
    std::vector<std::string> ids;
    std::set<std::string> seen;
    for (const SpecialItemData& set : specialItemData) {
        for (const SpecialItemEntry& entry : set.items) {
            if (seen.insert(entry.itemId.stringId).second) ids.push_back(entry.itemId.stringId);
        }
    }
    return ids;
}

std::vector<std::string> SpecialItemDataSO::PickDropSet() const {
    if (specialItemData.empty()) return {};
    // The upper bound must be exclusive for the index to stay in the list: with 3 drop sets it is
    // 0, 1 or 2. The empty case returns above, because there would be no valid index to draw.
    int index = engine::Random::Range(0, static_cast<int>(specialItemData.size()));
    return SpecialItemData::Expand(specialItemData[static_cast<std::size_t>(index)].items);
}

// Builds the whole set before returning it, so an error anywhere leaves the caller with the
// exception and never with half a set.
std::shared_ptr<BoardItemsDataSO> SpecialItemDataSO::LoadSet(const engine::ContentFile& file) {
    const engine::json::Value& json = file.Json();
    if (!json.is_object() || !json.contains("categoryDataSOs") || !json.at("categoryDataSOs").is_array())
        throw ContentError(file.Name(), "categoryDataSOs", "is not a list");
    auto set = std::make_shared<BoardItemsDataSO>();
    // Declared outside the category loop on purpose: an id must be unique in the whole file, so
    // the same id in two different categories is refused too.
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
        // A category without "items" is read as an empty one and still joins the set.
        const engine::json::Value& items = entry.value("items", engine::json::Value::array());
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string itemWhere = where + ".items[" + std::to_string(i) + "]";
            // An item that gives no itemType counts as special; a timer-special one has to state
            // its kind.
            int type = Field<int>(file, items[i], "itemType", itemWhere, static_cast<int>(ItemType::Special));
            std::shared_ptr<BaseItemDataSO> item;
            if (type == static_cast<int>(ItemType::Special)) {
                item = ReadSpecial(file, items[i], itemWhere, category->categoryId);
            } else if (type == static_cast<int>(ItemType::TimerSpecial)) {
                item = ReadTimerSpecial(file, items[i], itemWhere, category->categoryId);
            } else {
                throw ContentError(file.Name(), itemWhere + ".itemType",
                                   "is neither special (5) nor timer-special (7)");
            }
            // The check waits until the item is read, since the id is known only then. insert
            // reports false in second when the id was already there.
            if (!seen.insert(item->ItemId()).second)
                throw ContentError(file.Name(), itemWhere + ".itemId",
                                   "'" + item->ItemId() + "' is listed twice");
            category->items.push_back(std::move(item));
        }
        set->categoryDataSOs.push_back(std::move(category));
    }
    return set;
}

}  // namespace game
