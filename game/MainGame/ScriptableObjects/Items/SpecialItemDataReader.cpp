/*
 * Builds the definitions of the special item kinds from JSON. Read creates the object for the
 * requested kind and fills the fields of its own, then ReadCommon adds the inherited ones, so an
 * error in a kind's own field surfaces before one in a common field. The automatic source is the
 * exception: it has its own reader, whose result is returned directly. The helpers take the path
 * of the entry and append the field name, so a ContentError points at the exact spot.
 */
#include "game/MainGame/ScriptableObjects/Items/SpecialItemDataReader.h"

#include "engine/content/ContentError.h"
#include "game/MainGame/Gameplay/Items/Sources/AutomaticSourceItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/CollectableItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/InfiniteEnergyBoosterItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/PackageItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/RewardSelectionItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/SourceCoolDownBoosterDataSO.h"
#include "game/MainGame/UI/RewardSelection/RewardSelectionView.h"

namespace game {
namespace {

using engine::ContentError;

// Converts an optional field to T. A standard exception from the conversion is rethrown as a
// ContentError carrying the field's path, so a value of the wrong type is reported like the other
// content errors; an absent field yields the fallback without conversion.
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

// An absent field counts as 0 and passes; a present -1 throws.
int NotNegative(const engine::ContentFile& file, const engine::json::Value& json, const std::string& field,
                const std::string& where) {
    int value = Field<int>(file, json, field, where, 0);
    if (value < 0) throw ContentError(file.Name(), where + "." + field, "is below 0");
    return value;
}

// Fills the inherited members of an object that Read has already created. The kind and the
// category come from the caller and are not read from the entry here.
void ReadCommon(const engine::ContentFile& file, const engine::json::Value& json, const std::string& where,
                const ComponentId& categoryId, ItemType itemType, BaseItemDataSO& item) {
    item.itemType = itemType;
    item.categoryId = categoryId;
    // Field would turn an absent itemId into an empty one, so presence is tested first to tell "is
    // missing" from "is empty" in the message.
    if (!json.contains("itemId")) throw ContentError(file.Name(), where + ".itemId", "is missing");
    item.itemId = ComponentId(Field<std::string>(file, json, "itemId", where, ""));
    if (item.itemId.IsEmpty()) throw ContentError(file.Name(), where + ".itemId", "is empty");
    item.nextItemId = ComponentId(Field<std::string>(file, json, "nextItemId", where, "None"));
    item.level = Field<int>(file, json, "level", where, 1);
    if (item.level < 1) throw ContentError(file.Name(), where + ".level", "must be 1 or above");
    // Relies on itemId being set above, as the id stands in for an absent name.
    item.itemName = Field<std::string>(file, json, "itemName", where, item.ItemId());
}

// Reads the whole entry first and then checks each item info. These checks establish what
// GetItemIdList counts on: no negative minimum or weight, and no cap below its minimum. Whether
// the caps can add up to totalDrops is not tested here; the drawing loop deals with that by
// stopping early.
std::shared_ptr<BaseItemDataSO> ReadPackage(const engine::ContentFile& file, const engine::json::Value& json,
                                            const std::string& where) {
    auto package = std::make_shared<PackageItemDataSO>();
    package->assetName = file.Name();
    package->numberOfItem = Field<int>(file, json, "numberOfItem", where, 0);
    package->cost = Field<RewardData>(file, json, "cost", where, RewardData("Gem", 0));
    package->stock = Field<int>(file, json, "stock", where, 0);
    package->totalDrops = NotNegative(file, json, "totalDrops", where);
    package->itemInfos = Field<std::vector<PackageItemInfo>>(file, json, "itemInfos", where, {});
    package->description = Field<std::string>(file, json, "description", where, "");
    for (std::size_t i = 0; i < package->itemInfos.size(); ++i) {
        const PackageItemInfo& info = package->itemInfos[i];
        std::string at = where + ".itemInfos[" + std::to_string(i) + "]";
        if (info.itemId.IsEmpty() || info.itemId.IsNone())
            throw ContentError(file.Name(), at + ".itemId", "names no item");
        // A range of 2..1 is refused, while 0..0 is accepted and describes an entry that adds no
        // copies.
        if (info.dropRange.min < 0 || info.dropRange.max < info.dropRange.min)
            throw ContentError(file.Name(), at + ".dropRange", "needs 0 <= min <= max");
        // A weight of 0 is allowed, and an absent one takes the struct's default of 0: the entry
        // then supplies its minimum copies but is not picked in the random fill.
        if (info.probability < 0) throw ContentError(file.Name(), at + ".probability", "is below 0");
    }
    return package;
}

// Accepts from one candidate up to the popup's slot count, and each must name an item; an empty or
// "None" id stops the load.
std::shared_ptr<BaseItemDataSO> ReadRewardSelection(const engine::ContentFile& file,
                                                    const engine::json::Value& json,
                                                    const std::string& where) {
    auto selection = std::make_shared<RewardSelectionItemDataSO>();
    selection->rewardIds = Field<std::vector<ComponentId>>(file, json, "rewardIds", where, {});
    selection->description = Field<std::string>(file, json, "description", where, "");
    if (selection->rewardIds.empty()) throw ContentError(file.Name(), where + ".rewardIds", "is empty");
    // The limit comes from the popup's own constant, so changing the number of slots also changes
    // which content loads.
    if (selection->rewardIds.size() > static_cast<std::size_t>(RewardSelectionView::kSlotCount))
        throw ContentError(file.Name(), where + ".rewardIds",
                           "has more than " + std::to_string(RewardSelectionView::kSlotCount) + " entries");
    for (const ComponentId& id : selection->rewardIds) {
        if (id.IsEmpty() || id.IsNone())
            throw ContentError(file.Name(), where + ".rewardIds", "names no item");
    }
    return selection;
}

}  // namespace

std::shared_ptr<BaseItemDataSO> SpecialItemDataReader::Read(const engine::ContentFile& file,
                                                            const engine::json::Value& json,
                                                            const std::string& where,
                                                            const ComponentId& categoryId,
                                                            ItemType itemType) {
    // Stays null until a case assigns it. A case that ends in break must set it, because
    // ReadCommon dereferences it after the switch.
    std::shared_ptr<BaseItemDataSO> item;
    switch (itemType) {
        // These three kinds share one definition class; what tells the results apart is the
        // itemType that ReadCommon stores.
        case ItemType::Collectable:
        case ItemType::Balloon:                 // a balloon's quantity is its points for the balloon race
        case ItemType::DogRescueCollectable: {  // a dog rescue token's quantity is the tokens it counts
            auto collectable = std::make_shared<CollectableItemDataSO>();
            collectable->quantity = NotNegative(file, json, "quantity", where);
            item = collectable;
            break;
        }
        case ItemType::Package:
            item = ReadPackage(file, json, where);
            break;
        case ItemType::RewardSelection:
            item = ReadRewardSelection(file, json, where);
            break;
        case ItemType::InfiniteEnergyBooster: {
            auto booster = std::make_shared<InfiniteEnergyBoosterItemDataSO>();
            booster->noOfSeconds = NotNegative(file, json, "noOfSeconds", where);
            booster->description = Field<std::string>(file, json, "description", where, "");
            item = booster;
            break;
        }
        case ItemType::SourceCoolDownBooster: {
            auto booster = std::make_shared<SourceCoolDownBoosterDataSO>();
            booster->description = Field<std::string>(file, json, "description", where, "");
            // An absent or empty list is accepted here, unlike the candidates of a reward
            // selection.
            booster->coolDownSourceItemIds =
                Field<std::vector<ComponentId>>(file, json, "coolDownSourceItemIds", where, {});
            item = booster;
            break;
        }
        // Returns without passing through ReadCommon, which is why this reader is given the
        // category id itself.
        case ItemType::AutomaticStaticSimpleSource:
            return AutomaticSourceItemDataSO::Read(file, json, where, categoryId);
        // Leaves before any field is read, so an entry of another kind raises no content error
        // here.
        default:
            return nullptr;
    }
    ReadCommon(file, json, where, categoryId, itemType, *item);
    return item;
}

}  // namespace game
