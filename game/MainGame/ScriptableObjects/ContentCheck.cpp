/*
 * Cross-checks loaded game content: item definitions, the board template and its areas, orders,
 * progression gates, reward pictures, bubble prices, packages and the item popup layout.
 * CheckFolder loads the assets and hands them to Check, which runs one check after another on
 * const data; the first disagreement throws a ContentError and ends the run. The helpers at the
 * top are shared: Sets fixes the order of the definition sets, Find resolves an id through it, and
 * At builds the field path that an error carries. Sources and Makeable work out which items an
 * order may ask for, and CheckOrders uses them.
 */
#include "game/MainGame/ScriptableObjects/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/content/ContentError.h"
#include "game/MainGame/Gameplay/Bubble/BubbleDataSO.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItemDataSO.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/ScriptableObjects/Items/PackageItemDataSO.h"
#include "game/MainGame/UI/ItemInfo/ItemInfoLayout.h"

namespace game {
namespace {

using engine::ContentError;

// These names go only into the errors, as the asset at fault; no file is opened through them, so a
// wrong one misdirects the reader of a message without changing what is checked.
constexpr const char* kItemsAsset = "Items/BoardItems";
constexpr const char* kSourcesAsset = "Items/SourceItems";
constexpr const char* kStackedAsset = "Items/StackedSources";
constexpr const char* kSpecialItemsAsset = "Items/SpecialItems";
constexpr const char* kSpecialsAsset = "Items/SpecialSources";
constexpr const char* kTemplateAsset = "Board/BoardTemplate";
constexpr const char* kAreasAsset = "Board/BoardAreaSO";
constexpr const char* kLevelsAsset = "Orders/AllLevelDataSO";
constexpr const char* kProgressAsset = "Orders/ProgressController";
constexpr const char* kExperienceAsset = "Progression/ExperienceLevels";

// Indexes are zero-based and calls nest: At(At("categoryDataSOs", 2) + ".items", 0) gives
// categoryDataSOs[2].items[0], a path a content author can follow in the asset.
std::string At(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

/// Every definition set of the board with its asset, in the order the board looks ids up.
struct SetAt {
    // A borrowed pointer into the BoardContent, so a SetAt must not outlive the board it came
    // from.
    const BoardItemsDataSO* set;
    const char* asset;
};

// Sets the board does not have are dropped here, which is why callers dereference at.set without a
// null test.
std::vector<SetAt> Sets(const BoardContent& board) {
    std::vector<SetAt> sets;
    for (SetAt at :
         {SetAt{board.items.get(), kItemsAsset}, SetAt{board.sources.get(), kSourcesAsset},
          SetAt{board.stackedSources.get(), kStackedAsset},
          SetAt{board.specialItems.get(), kSpecialItemsAsset}, SetAt{board.specials.get(), kSpecialsAsset}})
        if (at.set != nullptr) sets.push_back(at);
    return sets;
}

/// A definition from any item set, or null.
std::shared_ptr<BaseItemDataSO> Find(const BoardContent& board, const std::string& itemId) {
    // The first set that knows the id wins, so the order in Sets decides; CheckItems rejects ids
    // defined twice, after which the order no longer affects the answer.
    for (const SetAt& at : Sets(board))
        if (std::shared_ptr<BaseItemDataSO> item = at.set->FindBaseItemDataSO(itemId)) return item;
    return nullptr;
}

void CheckChains(const engine::ContentFolder& folder, const BoardContent& board, const BoardItemsDataSO& set,
                 const std::string& asset) {
    for (std::size_t c = 0; c < set.categoryDataSOs.size(); ++c) {
        const CategoryDataSO& category = *set.categoryDataSOs[c];
        for (std::size_t i = 0; i < category.items.size(); ++i) {
            const BaseItemDataSO& item = *category.items[i];
            std::string where = At(At("categoryDataSOs", c) + ".items", i);
            const std::string sprite = "Sprites/Items/" + item.ItemId();
            // The sprite test comes before the max level test because the last item of a chain
            // needs a picture too; either the PNG or the JSON sidecar is enough.
            if (!std::filesystem::exists(folder.Root() / (sprite + ".png")) &&
                !std::filesystem::exists(folder.Root() / (sprite + ".json")))
                throw ContentError(asset, where + ".itemId",
                                   "'" + item.ItemId() + "' has no sprite " + sprite);
            if (item.IsMaxLevel()) continue;
            std::shared_ptr<BaseItemDataSO> next = Find(board, item.nextItemId.stringId);
            if (next == nullptr)
                throw ContentError(asset, where + ".nextItemId",
                                   "'" + item.nextItemId.stringId + "' has no definition");
            // Levels must rise by exactly one: an item of level 3 whose next item is level 5
            // throws with "is level 5, not 4". This also rules out a chain that loops back on
            // itself.
            if (next->level != item.level + 1)
                throw ContentError(asset, where + ".nextItemId",
                                   "'" + next->ItemId() + "' is level " + std::to_string(next->level) +
                                       ", not " + std::to_string(item.level + 1));
        }
    }
}

int HighestLevel(const BoardItemsDataSO* set) {
    int highest = 0;
    if (set == nullptr) return highest;
    for (const std::shared_ptr<CategoryDataSO>& category : set->categoryDataSOs)
        for (const std::shared_ptr<BaseItemDataSO>& item : category->items)
            highest = std::max(highest, item->level);
    return highest;
}

/// Every source definition with where it sits in its asset.
struct SourceAt {
    const NewSimpleSourceItemDataSO* source;
    std::string where;
};

std::vector<SourceAt> Sources(const BoardContent& board) {
    std::vector<SourceAt> sources;
    if (board.sources == nullptr) return sources;
    for (std::size_t c = 0; c < board.sources->categoryDataSOs.size(); ++c) {
        const CategoryDataSO& category = *board.sources->categoryDataSOs[c];
        for (std::size_t i = 0; i < category.items.size(); ++i) {
            // Only items of this type carry the per-level tables that the callers read; another
            // kind in the same set is skipped here, and Makeable picks it up through
            // SpawnItemList.
            if (auto* source = dynamic_cast<const NewSimpleSourceItemDataSO*>(category.items[i].get()))
                sources.push_back({source, At(At("categoryDataSOs", c) + ".items", i)});
        }
    }
    return sources;
}

/// Ids a player can hold by order level `level`: what any energy source hands
/// out at that level or before, what other sources hand out at all, and
/// everything those merge up into.
std::set<std::string> Makeable(const BoardContent& board, const std::vector<SourceAt>& sources, int level) {
    std::set<std::string> ids;
    // The worklist of ids whose next item is still to be followed. An id enters it only when
    // ids.insert reports it as new, so each is handled once and the walk ends even if chains meet
    // or loop.
    std::vector<std::string> open;
    for (const SourceAt& at : sources) {
        for (const ItemProbabilityData& table : at.source->itemProbabilityDatas) {
            // Only the lower bound matters, since items handed out earlier can still be on the
            // board. A table for levels 3 to 5 counts at level 7 but not at level 2.
            if (table.levelRange.min > level) continue;
            for (const ItemInfo& info : table.itemInfos)
                if (info.probability > 0 && ids.insert(info.itemId.stringId).second)
                    open.push_back(info.itemId.stringId);
        }
    }
    // Other kinds of source name what they hand out without order levels: all of it counts.
    for (const SetAt& at : Sets(board)) {
        for (const std::shared_ptr<CategoryDataSO>& category : at.set->categoryDataSOs) {
            for (const std::shared_ptr<BaseItemDataSO>& item : category->items) {
                // What these hand out depends on the order level, so adding their whole list here
                // would let in items of later levels.
                if (dynamic_cast<const NewSimpleSourceItemDataSO*>(item.get()) != nullptr) continue;
                if (std::optional<std::vector<std::string>> spawns = item->SpawnItemList())
                    for (const std::string& id : *spawns)
                        if (ids.insert(id).second) open.push_back(id);
            }
        }
    }
    // With A handed out, A merging into B and B into C, this adds B, then C, and stops at C's max
    // level. An id without a definition stays in the set but leads nowhere.
    while (!open.empty()) {
        std::shared_ptr<BaseItemDataSO> item = Find(board, open.back());
        open.pop_back();
        if (item != nullptr && !item->IsMaxLevel() && ids.insert(item->nextItemId.stringId).second)
            open.push_back(item->nextItemId.stringId);
    }
    return ids;
}

// Works for any table type with a levelRange, here the spawn tables and the cooldown schedules.
// Ranges may overlap but not leave a gap: with 9 levels, ranges holding 1 to 3 and 5 to 9 throw
// for level 4.
template <typename Table>
void CheckCovers(const std::vector<Table>& tables, int levels, const std::string& field) {
    for (int level = 1; level <= levels; ++level) {
        bool covered = std::any_of(tables.begin(), tables.end(),
                                   [level](const Table& table) { return table.levelRange.Contains(level); });
        if (!covered)
            throw ContentError(kSourcesAsset, field, "does not cover order level " + std::to_string(level));
    }
}

}  // namespace

// Returns normally only if every check passes. CheckItems goes first, so the later lookups through
// Find work on ids with a single definition.
void ContentCheck::Check(const engine::ContentFolder& folder, const BoardContent& board,
                         const OrdersContent& orders, const std::vector<ExperienceLevelData>& experience) {
    CheckItems(folder, board);
    CheckBoard(board);
    CheckOrders(board, orders);
    CheckProgress(orders, experience);
    CheckRewardPictures(folder, orders, experience);
    CheckBubblePrices(folder, board);
    CheckPackages(board);
    CheckItemInfo(folder, board);
}

void ContentCheck::CheckFolder(const engine::ContentFolder& folder) {
    BoardContent board = BoardContent::Load(folder);
    OrdersContent orders = OrdersContent::Load(folder);
    std::vector<ExperienceLevelData> experience =
        ExperienceLevelManager::LoadExperienceLevels(folder.Open(ExperienceLevelManager::kContentFile));
    Check(folder, board, orders, experience);
}

void ContentCheck::CheckItems(const engine::ContentFolder& folder, const BoardContent& board) {
    // The board takes the first set that knows an id: a second definition would never be reached.
    std::map<std::string, const char*> definedIn;
    for (const SetAt& at : Sets(board)) {
        for (std::size_t c = 0; c < at.set->categoryDataSOs.size(); ++c) {
            const CategoryDataSO& category = *at.set->categoryDataSOs[c];
            for (std::size_t i = 0; i < category.items.size(); ++i) {
                const std::string& itemId = category.items[i]->ItemId();
                // emplace leaves an existing entry alone, so on a duplicate first still points at
                // the earlier definition and the message can name its asset. Two equal ids inside
                // one set are caught as well.
                auto [first, added] = definedIn.emplace(itemId, at.asset);
                if (!added)
                    throw ContentError(at.asset, At(At("categoryDataSOs", c) + ".items", i) + ".itemId",
                                       "'" + itemId + "' is already defined in " + first->second);
            }
        }
    }
    for (const SetAt& at : Sets(board))
        CheckChains(folder, board, *at.set, at.asset);
    // Only these two sets count towards the level limit; the stacked and special sets do not raise
    // it.
    int highest = std::max(HighestLevel(board.items.get()), HighestLevel(board.sources.get()));
    int binds = board.idBind == nullptr ? 0 : static_cast<int>(board.idBind->baseItemDataSOs.size());
    if (binds < highest)
        throw ContentError(
            "Items/IdBindSO", "baseItemDataSOs",
            "has " + std::to_string(binds) + " entries; items reach level " + std::to_string(highest));
    // Every level a merge can make shows its own burst, not the last one's.
    if (board.fx != nullptr) {
        const BoardFxDataSO::Merging& merging = board.fx->merging;
        // The effects stand for consecutive levels from tierToStart on: a start of 2 with 11
        // effects ends at 2 + 11 - 1 = 12. An empty list ends one below the start.
        int last = merging.tierToStart + static_cast<int>(merging.effects.size()) - 1;
        if (last < highest)
            throw ContentError("FX/BoardFx", "merging.effects",
                               "has bursts up to level " + std::to_string(last) + "; items reach level " +
                                   std::to_string(highest));
    }
}

void ContentCheck::CheckBoard(const BoardContent& board) {
    const std::vector<int>& rows = board.shape.rows;
    // Starts at 1 so that row 0 is read only when a second row exists; a template with no rows
    // passes this loop without an access.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r] > rows[0]) throw ContentError(kTemplateAsset, At("rows", r), "is longer than row 0");
    }
    std::map<int, int> areaOf;  // cell id -> area id
    std::set<int> areaIds;
    // Binding the result to a const reference keeps the temporary list alive until the function
    // ends. Missing areas become an empty list, which then fails the area 1 test below.
    const std::vector<BoardArea>& areas =
        board.areas == nullptr ? std::vector<BoardArea>{} : board.areas->boardAreaList;
    for (std::size_t a = 0; a < areas.size(); ++a) {
        if (!areaIds.insert(areas[a].areaId).second)
            throw ContentError(kAreasAsset, At("boardAreaList", a) + ".areaId", "repeats an area id");
        for (std::size_t c = 0; c < areas[a].cellList.size(); ++c) {
            const CellDetails& cell = areas[a].cellList[c];
            std::string where = At(At("boardAreaList", a) + ".cellList", c);
            if (cell.rowIndex >= static_cast<int>(rows.size()) || cell.colIndex >= rows[cell.rowIndex])
                throw ContentError(kAreasAsset, where, "is not a cell of the board");
            // The same formula numbers the cells in the walk over the template below, so both must
            // change together or the lookups in areaOf stop matching.
            int id = cell.colIndex + cell.rowIndex * Cell::kRowFactor;
            if (!areaOf.emplace(id, areas[a].areaId).second)
                throw ContentError(kAreasAsset, where, "is already in another area");
        }
    }
    if (areaIds.count(1) == 0) throw ContentError(kAreasAsset, "boardAreaList", "has no open area 1");

    // JSON inside JSON: the text holds an object keyed by cell id, and each non-empty value is
    // again a text to parse into a record.
    engine::json::Value start = engine::json::Parse(board.shape.liveBuildData);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r]; ++c) {
            int id = c + static_cast<int>(r) * Cell::kRowFactor;
            std::string key = std::to_string(id);
            auto area = areaOf.find(id);
            if (area == areaOf.end())
                throw ContentError(kAreasAsset, "boardAreaList", "leaves cell " + key + " in no area");
            // A cell without a key and a cell with an empty text count alike: allowed in area 1,
            // an error in a locked area.
            std::string text = start.value(key, std::string());
            if (text.empty()) {
                if (area->second != 1)
                    throw ContentError(kTemplateAsset, "liveBuildData." + key,
                                       "is empty in locked area " + std::to_string(area->second));
                continue;
            }
            engine::json::Value record = engine::json::Parse(text);
            std::string itemId = record.is_object() ? record.value("itemId", std::string()) : std::string();
            if (Find(board, itemId) == nullptr)
                throw ContentError(kTemplateAsset, "liveBuildData." + key + ".itemId",
                                   "'" + itemId + "' has no definition");
        }
    }
}

void ContentCheck::CheckOrders(const BoardContent& board, const OrdersContent& orders) {
    // Without order levels there is nothing to cover, so the spawn tables are not examined either.
    if (orders.levels == nullptr) return;
    const int levels = static_cast<int>(orders.levels->levels.size());
    std::vector<SourceAt> sources = Sources(board);
    for (const SourceAt& at : sources) {
        const NewSimpleSourceItemDataSO& source = *at.source;
        for (std::size_t t = 0; t < source.itemProbabilityDatas.size(); ++t) {
            const std::vector<ItemInfo>& infos = source.itemProbabilityDatas[t].itemInfos;
            for (std::size_t k = 0; k < infos.size(); ++k) {
                if (Find(board, infos[k].itemId.stringId) == nullptr)
                    throw ContentError(kSourcesAsset,
                                       At(At(at.where + ".itemProbabilityDatas", t) + ".itemInfos", k),
                                       "'" + infos[k].itemId.stringId + "' has no definition");
            }
        }
        CheckCovers(source.itemProbabilityDatas, levels, at.where + ".itemProbabilityDatas");
        CheckCovers(source.levelBaseItemTimerDatas, levels, at.where + ".levelBaseItemTimerDatas");
    }

    std::set<std::string> customers;
    for (const ComponentId& id : orders.levels->customers)
        customers.insert(id.stringId);
    for (int l = 0; l < levels; ++l) {
        const LevelDataSO& level = orders.levels->levels[l];
        // Rebuilt for each level because the set can grow with levelNo; that number comes from the
        // level's own field, whereas the error path uses its index in the list.
        std::set<std::string> makeable = Makeable(board, sources, level.levelNo);
        for (std::size_t o = 0; o < level.orders.size(); ++o) {
            const OrderData& order = level.orders[o];
            std::string where = At(At("levels", l) + ".orders", o);
            if (customers.count(order.customerId.stringId) == 0)
                throw ContentError(kLevelsAsset, where + ".customerId",
                                   "'" + order.customerId.stringId + "' is not in customers");
            for (std::size_t k = 0; k < order.ordersItems.size(); ++k) {
                const std::string& itemId = order.ordersItems[k].stringId;
                // Tested before makeable so that a misspelt id is reported as undefined rather
                // than as impossible to make.
                if (Find(board, itemId) == nullptr)
                    throw ContentError(kLevelsAsset, At(where + ".ordersItems", k),
                                       "'" + itemId + "' has no definition");
                if (makeable.count(itemId) == 0)
                    throw ContentError(kLevelsAsset, At(where + ".ordersItems", k),
                                       "'" + itemId +
                                           "' cannot be made from what the sources hand out by level " +
                                           std::to_string(level.levelNo));
            }
            for (std::size_t k = 0; k < order.orderRewards.size(); ++k) {
                if (order.orderRewards[k].Id().empty() || order.orderRewards[k].quantity < 1)
                    throw ContentError(kLevelsAsset, At(where + ".orderRewards", k),
                                       "needs an id and a quantity of 1 or more");
            }
        }
    }
}

// The experience rewards are checked first, so they are covered even when there are no order
// levels and the function returns early.
void ContentCheck::CheckRewardPictures(const engine::ContentFolder& folder, const OrdersContent& orders,
                                       const std::vector<ExperienceLevelData>& experience) {
    // The popups show each reward by its picture: an item's under Sprites/Items, a currency's beside them.
    auto check = [&folder](const std::vector<RewardData>& rewards, const char* asset,
                           const std::string& where) {
        for (std::size_t k = 0; k < rewards.size(); ++k) {
            const std::string& id = rewards[k].Id();
            const std::filesystem::path sprites = folder.Root() / "Sprites";
            // Only a PNG counts here; a JSON sidecar, which is enough for CheckChains, does not
            // satisfy this test.
            if (std::filesystem::exists(sprites / "Items" / (id + ".png")) ||
                std::filesystem::exists(sprites / (id + ".png")))
                continue;
            throw ContentError(asset, At(where, k) + ".rewardId", "'" + id + "' has no picture");
        }
    };
    for (std::size_t e = 0; e < experience.size(); ++e)
        check(experience[e].rewards, kExperienceAsset, At("experienceLevels", e) + ".rewards");
    if (orders.levels == nullptr) return;
    for (std::size_t l = 0; l < orders.levels->levels.size(); ++l) {
        const LevelDataSO& level = orders.levels->levels[l];
        check(level.levelRewards, kLevelsAsset, At("levels", l) + ".levelRewards");
        for (std::size_t o = 0; o < level.orders.size(); ++o)
            check(level.orders[o].orderRewards, kLevelsAsset,
                  At(At("levels", l) + ".orders", o) + ".orderRewards");
    }
}

void ContentCheck::CheckProgress(const OrdersContent& orders,
                                 const std::vector<ExperienceLevelData>& experience) {
    if (orders.levels == nullptr) return;
    const std::vector<LevelDataSO>& levels = orders.levels->levels;
    for (std::size_t p = 0; p < orders.progressList.size(); ++p) {
        const Progress& gate = orders.progressList[p];
        std::string where = At("progressList", p);
        // Both range tests must stay ahead of the sums below, which use the two numbers as indexes
        // into levels and experience. A gate at experience level 5 reads experience[3], the fourth
        // entry, while level 1 needs 0.
        if (gate.level < 1 || gate.level > static_cast<int>(levels.size()))
            throw ContentError(kProgressAsset, where + ".level", "is not an order level");
        if (gate.experienceLevel < 1 || gate.experienceLevel > static_cast<int>(experience.size()))
            throw ContentError(kProgressAsset, where + ".experienceLevel", "is not an experience level");
        // XP level n is reached once the points pass the threshold of level n - 1.
        int needed = gate.experienceLevel <= 1 ? 0 : experience[gate.experienceLevel - 2].experiencePoints;
        // Adds up the levels before the gate: for a gate at level 4, l runs from 0 to 2. Only
        // rewards of orders count; a level's own levelRewards are left out of the sum.
        int paid = 0;
        for (int l = 0; l + 1 < gate.level; ++l)
            for (const OrderData& order : levels[l].orders)
                for (const RewardData& reward : order.orderRewards)
                    if (reward.Id() == "XP Point") paid += reward.quantity;
        if (paid < needed)
            throw ContentError(kProgressAsset, where + ".experienceLevel",
                               "needs " + std::to_string(needed) + " experience; the orders before level " +
                                   std::to_string(gate.level) + " pay " + std::to_string(paid));
    }
}

void ContentCheck::CheckBubblePrices(const engine::ContentFolder& folder, const BoardContent& board) {
    // Prices are needed up to the highest level among the board items alone; the levels of sources
    // do not count here.
    const int highest = HighestLevel(board.items.get());
    if (folder.Exists(BubbleDataSO::kContentFile)) {
        const BubbleDataSO bubbles = BubbleDataSO::Load(folder.Open(BubbleDataSO::kContentFile));
        std::string fault = BubbleDataSO::FindUnlockDataFault(bubbles.unlockData, highest);
        if (!fault.empty()) {
            // The part before the first space is passed on as the field and the rest as the
            // message. A text without a space would serve whole as both, because npos + 1 wraps to
            // 0.
            std::size_t space = fault.find(' ');
            throw ContentError(BubbleDataSO::kContentFile, fault.substr(0, space),
                               fault.substr(space + 1) + "; items reach level " + std::to_string(highest));
        }
    }
    constexpr const char* kBubbleAsset = "RemoteConfig/BubbleConfig";
    if (!folder.Exists(kBubbleAsset)) return;
    engine::ContentFile file = folder.Open(kBubbleAsset);
    // A missing unlockData reads as an empty list and passes, while a table without unlockCost has
    // 0 prices and throws as soon as items have a level. With items up to level 12, a table of 10
    // prices throws.
    const engine::json::Value& tables = file.Json().value("unlockData", engine::json::Value::array());
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const engine::json::Value& prices = tables[t].value("unlockCost", engine::json::Value::array());
        if (static_cast<int>(prices.size()) < highest)
            throw ContentError(kBubbleAsset, At("unlockData", t) + ".unlockCost",
                               "has " + std::to_string(prices.size()) + " prices; items reach level " +
                                   std::to_string(highest));
    }
}

void ContentCheck::CheckPackages(const BoardContent& board) {
    // Packages are recognised by type, not by set, so each set of the board is walked.
    for (const SetAt& at : Sets(board)) {
        for (std::size_t c = 0; c < at.set->categoryDataSOs.size(); ++c) {
            const CategoryDataSO& category = *at.set->categoryDataSOs[c];
            for (std::size_t i = 0; i < category.items.size(); ++i) {
                auto* package = dynamic_cast<const PackageItemDataSO*>(category.items[i].get());
                if (package == nullptr) continue;
                const std::string where = At(At("categoryDataSOs", c) + ".items", i);
                int least = 0;  // every entry's minimum goes in
                int most = 0;   // what the entries that can be drawn may hold at most
                for (std::size_t k = 0; k < package->itemInfos.size(); ++k) {
                    const PackageItemInfo& info = package->itemInfos[k];
                    if (Find(board, info.itemId.stringId) == nullptr)
                        throw ContentError(at.asset, At(where + ".itemInfos", k) + ".itemId",
                                           "'" + info.itemId.stringId + "' has no definition");
                    least += info.dropRange.min;
                    // An entry that cannot be drawn still gives its minimum. With A at 1 to 3 and
                    // a probability above 0, and B at 2 to 4 with probability 0, least is 1 + 2 =
                    // 3 and most is 3 + 2 = 5, so totalDrops may be 3, 4 or 5.
                    most += info.probability > 0 ? info.dropRange.max : info.dropRange.min;
                }
                if (package->totalDrops > most)
                    throw ContentError(at.asset, where + ".totalDrops",
                                       "is " + std::to_string(package->totalDrops) +
                                           "; the entries' caps allow " + std::to_string(most));
                if (package->totalDrops < least)
                    throw ContentError(at.asset, where + ".totalDrops",
                                       "is " + std::to_string(package->totalDrops) +
                                           "; the entries' minimums already hand out " +
                                           std::to_string(least));
            }
        }
    }
}

void ContentCheck::CheckItemInfo(const engine::ContentFolder& folder, const BoardContent& board) {
    if (!folder.Exists(ItemInfoLayout::kContentFile)) return;  // a board without the popup
    const ItemInfoLayout layout = ItemInfoLayout::Load(folder.Open(ItemInfoLayout::kContentFile));
    // Size faults are blamed on the layout, while an undefined source id is blamed on the asset of
    // the set that lists it.
    const std::string asset(ItemInfoLayout::kContentFile);
    for (const SetAt& at : Sets(board)) {
        for (std::size_t c = 0; c < at.set->categoryDataSOs.size(); ++c) {
            const CategoryDataSO& category = *at.set->categoryDataSOs[c];
            const std::string where = At("categoryDataSOs", c);
            if (static_cast<int>(category.items.size()) > layout.gridHolderCount)
                throw ContentError(asset, "gridHolderCount",
                                   "holds " + std::to_string(layout.gridHolderCount) +
                                       " entries; category '" + category.categoryId.stringId + "' has " +
                                       std::to_string(category.items.size()));
            const std::vector<std::string> sources = category.GetObtainItemsIds();
            for (std::size_t s = 0; s < sources.size(); ++s)
                if (Find(board, sources[s]) == nullptr)
                    throw ContentError(at.asset, At(where + ".obtainFromIds", s),
                                       "'" + sources[s] + "' has no definition");
            // One row serves both kinds of list, so the longest decides: 2 sources and spawn lists
            // of 4 and 7 give 7, which throws if bottomHolderCount is 6. An item without a spawn
            // list counts as 0.
            std::size_t longest = sources.size();
            for (const std::shared_ptr<BaseItemDataSO>& item : category.items)
                longest =
                    std::max(longest, item->SpawnItemList().value_or(std::vector<std::string>{}).size());
            if (static_cast<int>(longest) > layout.bottomHolderCount)
                throw ContentError(asset, "bottomHolderCount",
                                   "holds " + std::to_string(layout.bottomHolderCount) +
                                       " items; category '" + category.categoryId.stringId + "' lists " +
                                       std::to_string(longest));
        }
    }
}

}  // namespace game
