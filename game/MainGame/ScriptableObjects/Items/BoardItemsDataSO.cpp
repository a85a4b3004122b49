/*
 * Turns one content file into a set of item chains and answers lookups on it. Load checks the
 * file's outer shape, builds each category and passes its entries to ReadItem, which lets the
 * source reader try first and otherwise makes a simple item. Text and Number check single fields
 * and put the JSON path into the error, so a bad entry can be found from the message. The set is
 * returned only at the end, so a throw on the way leaves no half-filled set behind. The lookups
 * are linear scans over what Load stored.
 */
#include "game/MainGame/ScriptableObjects/Items/BoardItemsDataSO.h"

#include <set>

#include "engine/core/Log.h"
#include "game/MainGame/Gameplay/Items/Sources/SourceDefinitionReader.h"
#include "game/MainGame/ScriptableObjects/Items/SimpleItemDataSO.h"

namespace game {
namespace {

// An empty fallback marks the field as required: its absence throws. With a non-empty fallback an
// absent field is allowed, but one that is present and not a string still throws.
std::string Text(const engine::ContentFile& file, const engine::json::Value& object, const std::string& field,
                 const std::string& where, const std::string& fallback = {}) {
    if (!object.contains(field)) {
        if (!fallback.empty()) return fallback;
        throw engine::ContentError(file.Name(), where + "." + field, "is missing");
    }
    if (!object.at(field).is_string())
        throw engine::ContentError(file.Name(), where + "." + field, "is not a text");
    return object.at(field).get<std::string>();
}

// The fallback covers an absent field only. A present 2.0 or "2" throws, because neither is stored
// as a JSON integer.
int Number(const engine::ContentFile& file, const engine::json::Value& object, const std::string& field,
           const std::string& where, int fallback) {
    if (!object.contains(field)) return fallback;
    if (!object.at(field).is_number_integer())
        throw engine::ContentError(file.Name(), where + "." + field, "is not a whole number");
    return object.at(field).get<int>();
}

std::shared_ptr<BaseItemDataSO> ReadItem(const engine::ContentFile& file, const engine::json::Value& json,
                                         const std::string& where, const ComponentId& categoryId) {
    // Kept as a plain int because the source reader takes the raw number; it is compared with the
    // simple kind only once that reader has returned nothing.
    int type = Number(file, json, "itemType", where, static_cast<int>(ItemType::Simple));
    // The stacked, breakable and static sources.
    if (std::shared_ptr<BaseItemDataSO> source =
            SourceDefinitionReader::Read(file, json, where, categoryId, type))
        return source;
    // Past the source reader only the simple kind is left, so another number ends the load instead
    // of becoming a simple item by accident.
    if (type != static_cast<int>(ItemType::Simple))
        throw engine::ContentError(file.Name(), where + ".itemType", "names a kind without definitions yet");
    auto item = std::make_shared<SimpleItemDataSO>();
    item->itemType = ItemType::Simple;
    item->categoryId = categoryId;
    item->itemId = ComponentId(Text(file, json, "itemId", where));
    // An absent nextItemId becomes the "None" id, which IsMaxLevel reads as the end of the chain.
    item->nextItemId = ComponentId(Text(file, json, "nextItemId", where, std::string(ComponentId::None)));
    item->level = Number(file, json, "level", where, 1);
    if (item->level < 1) throw engine::ContentError(file.Name(), where + ".level", "must be 1 or above");
    // Must follow the itemId assignment, since the id is the name shown when the entry has none.
    item->itemName = Text(file, json, "itemName", where, item->ItemId());
    item->isDeletable = json.value("isDeletable", false);
    item->sellAmount = Number(file, json, "sellAmount", where, 0);
    if (item->sellAmount < 0) throw engine::ContentError(file.Name(), where + ".sellAmount", "is below 0");
    return item;
}

}  // namespace

// Walks the categories in stored order and returns the first exact match; Load refuses repeated
// ids, so a set straight from it has at most one.
std::shared_ptr<BaseItemDataSO> BoardItemsDataSO::FindBaseItemDataSO(std::string_view itemId) const {
    for (const std::shared_ptr<CategoryDataSO>& category : categoryDataSOs) {
        for (const std::shared_ptr<BaseItemDataSO>& item : category->items) {
            if (item->ItemId() == itemId) return item;
        }
    }
    return nullptr;
}

std::shared_ptr<BaseItemDataSO> BoardItemsDataSO::GetBaseItemDataSO(std::string_view itemId) const {
    std::shared_ptr<BaseItemDataSO> item = FindBaseItemDataSO(itemId);
    if (item == nullptr) engine::Log::Error("Requested ItemId [" + std::string(itemId) + "] is invalid.");
    return item;
}

// The returned pointer is borrowed: it stays valid only while something, normally this set, still
// holds the category.
const CategoryDataSO* BoardItemsDataSO::GetCategoryDataSO(std::string_view categoryId) const {
    for (const std::shared_ptr<CategoryDataSO>& category : categoryDataSOs) {
        if (category->categoryId.Equals(categoryId)) return category.get();
    }
    return nullptr;
}

bool BoardItemsDataSO::IsSourceChainCategory(std::string_view categoryId) const {
    for (const ComponentId& id : sourceCategories) {
        if (id.Equals(categoryId)) return true;
    }
    return false;
}

std::shared_ptr<BoardItemsDataSO> BoardItemsDataSO::Load(const engine::ContentFile& file) {
    const engine::json::Value& json = file.Json();
    if (!json.is_object() || !json.contains("categoryDataSOs") || !json.at("categoryDataSOs").is_array())
        throw engine::ContentError(file.Name(), "categoryDataSOs", "is not a list");
    auto set = std::make_shared<BoardItemsDataSO>();
    // Lives outside the category loop, so item ids must be unique across the whole file: the same
    // id in two different chains is refused as well.
    std::set<std::string> seen;
    const engine::json::Value& categories = json.at("categoryDataSOs");
    for (std::size_t c = 0; c < categories.size(); ++c) {
        // Prefix of the error paths: a missing id in the second item of the first category is
        // reported at categoryDataSOs[0].items[1].itemId.
        std::string where = "categoryDataSOs[" + std::to_string(c) + "]";
        const engine::json::Value& entry = categories[c];
        auto category = std::make_shared<CategoryDataSO>();
        category->categoryId = ComponentId(Text(file, entry, "categoryId", where));
        category->categoryName = Text(file, entry, "categoryName", where, category->categoryId.stringId);
        for (const engine::json::Value& id : entry.value("obtainFromIds", engine::json::Value::array()))
            category->obtainFromIds.emplace_back(id.get<std::string>());
        // A category without an items field reads as an empty list and is kept as a chain with no
        // definitions.
        const engine::json::Value& items = entry.value("items", engine::json::Value::array());
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string itemWhere = where + ".items[" + std::to_string(i) + "]";
            std::shared_ptr<BaseItemDataSO> item = ReadItem(file, items[i], itemWhere, category->categoryId);
            if (!seen.insert(item->ItemId()).second)
                throw engine::ContentError(file.Name(), itemWhere + ".itemId",
                                           "'" + item->ItemId() + "' is listed twice");
            category->items.push_back(std::move(item));
        }
        set->categoryDataSOs.push_back(std::move(category));
    }
    for (const engine::json::Value& id : json.value("sourceCategories", engine::json::Value::array()))
        set->sourceCategories.emplace_back(id.get<std::string>());
    return set;
}

}  // namespace game
