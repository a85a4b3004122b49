/*
 * Picks the next item id for a source and keeps the counts that steer the pick. Init or LoadData
 * must run first: they choose the probability table for the current order level and subscribe to
 * level changes. GetRandomItem then draws an id and counts it, and the counts feed later draws
 * once the plain picks are used up. The JSON functions carry the counts through a save, so the
 * steering goes on after a load.
 */
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceSpawnAI.h"

#include "engine/core/Log.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Sources/OrderLevel.h"
#include "game/MainGame/Managers/Helpers/ProbabilityCalculator.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"

namespace game {

void to_json(engine::json::Value& json, const SimpleSourceSpawnAI::ItemData& data) {
    json = engine::json::Value{{"itemName", data.itemName},
                               {"spawnCount", data.spawnCount},
                               {"itemOrignalProb", data.itemOrignalProb},
                               {"itemCurrentProbability", data.itemCurrentProbability},
                               {"itemDeviation", data.itemDeviation},
                               {"itemThreshold", data.itemThreshold}};
}

void from_json(const engine::json::Value& json, SimpleSourceSpawnAI::ItemData& data) {
    data.itemName = json.value("itemName", std::string());
    data.spawnCount = json.value("spawnCount", 0);
    data.itemOrignalProb = json.value("itemOrignalProb", 0);
    data.itemCurrentProbability = json.value("itemCurrentProbability", 0);
    data.itemDeviation = json.value("itemDeviation", 0);
    data.itemThreshold = json.value("itemThreshold", 0);
}

void to_json(engine::json::Value& json, const SimpleSourceSpawnAI::AllItemPlayerData& data) {
    engine::json::Value items = engine::json::Value::object();
    // LoadData compares entries by position, so the key order has to survive saving and loading,
    // or a fitting record would be rebuilt.
    for (const SimpleSourceSpawnAI::ItemData& item : data.itemDatas)
        items[item.itemName] = item;
    json = engine::json::Value{{"dataVersion", data.dataVersion},
                               {"levelRange", data.levelRange},
                               {"totalSpawnCount", data.totalSpawnCount},
                               {"itemDatas", items}};
}

void from_json(const engine::json::Value& json, SimpleSourceSpawnAI::AllItemPlayerData& data) {
    engine::json::detail::RequireObject(json);
    data.dataVersion = json.value("dataVersion", 0);
    data.levelRange = json.contains("levelRange") ? json.at("levelRange").get<IntRange>() : IntRange{};
    data.totalSpawnCount = json.value("totalSpawnCount", 0);
    data.itemDatas.clear();
    // Without itemDatas the list stays empty instead of failing the read; LoadData then sees a
    // size that differs from a filled table and rebuilds.
    if (!json.contains("itemDatas") || !json.at("itemDatas").is_object()) return;
    for (const auto& [key, value] : json.at("itemDatas").items()) {
        SimpleSourceSpawnAI::ItemData item = value.get<SimpleSourceSpawnAI::ItemData>();
        item.itemName = key;
        data.itemDatas.push_back(std::move(item));
    }
}

void SimpleSourceSpawnAI::Listen() {
    // The callback holds a bare this, so the object must stay at its address while subscribed.
    levelChange_ = CoreLevelManager::OnLevelChange.Add([this](int level) { OnLevelChange(level); });
}

void SimpleSourceSpawnAI::Init(std::shared_ptr<const NewSimpleSourceItemDataSO> definition) {
    definition_ = std::move(definition);
    Listen();
    // SetNewData leaves totalSpawnCount alone, so a fresh record has to be cleared here first.
    data_ = AllItemPlayerData{};
    SetNewData(CurrentOrderLevel());
}

void SimpleSourceSpawnAI::LoadData(const std::string& json,
                                   std::shared_ptr<const NewSimpleSourceItemDataSO> definition) {
    definition_ = std::move(definition);
    const int level = CurrentOrderLevel();
    // Needed even when the saved record fits: SetNewData is then skipped, and PlainPick still
    // draws from this table.
    table_ = definition_->GetProbabilityDataByLevel(level);
    Listen();
    AllItemPlayerData loaded;
    if (!engine::json::TryRead(json, loaded)) {
        engine::Log::Warning("source: spawn record of " + definition_->ItemId() +
                             " not read; starting afresh");
        data_ = AllItemPlayerData{};
        SetNewData(level);
        return;
    }
    data_ = std::move(loaded);
    // The sizes are compared before the ids, which keeps the indexing below in bounds.
    bool fits = data_.dataVersion == definition_->itemDataVersion && data_.levelRange.Contains(level) &&
                data_.itemDatas.size() == table_.itemInfos.size();
    for (std::size_t i = 0; fits && i < table_.itemInfos.size(); ++i)
        fits = data_.itemDatas[i].itemName == table_.itemInfos[i].itemId.stringId;
    if (!fits) SetNewData(level);  // keeps totalSpawnCount
}

// Item counts restart at 0 while the total runs on, so a record past its plain picks stays under
// the share rule after a rebuild.
void SimpleSourceSpawnAI::SetNewData(int level) {
    table_ = definition_->GetProbabilityDataByLevel(level);
    data_.levelRange = table_.levelRange;
    data_.dataVersion = definition_->itemDataVersion;
    data_.itemDatas.clear();
    for (const ItemInfo& info : table_.itemInfos)
        data_.itemDatas.push_back(
            ItemData{info.itemId.stringId, 0, info.probability, 0, 0, table_.threshold});
}

void SimpleSourceSpawnAI::OnLevelChange(int level) {
    // A new level inside the current range keeps the counts gathered so far.
    if (definition_ == nullptr || data_.levelRange.Contains(level)) return;
    SetNewData(level);
}

void SimpleSourceSpawnAI::Reset() {
    levelChange_.Reset();
}

std::string SimpleSourceSpawnAI::PlainPick() const {
    std::vector<int> weights;
    for (const ItemInfo& info : table_.itemInfos)
        weights.push_back(info.probability);
    int index = ProbabilityCalculator::Calculate(weights);
    return index < 0 ? std::string() : table_.itemInfos[index].itemId.stringId;
}

std::string SimpleSourceSpawnAI::SpawnItemWithAlgo() {
    std::vector<const ItemData*> candidates;
    for (const ItemData& item : data_.itemDatas) {
        // First choice are items lagging by more than the threshold. With weight 30 and threshold
        // 5, a share of 24 qualifies (-6 < -5) and 25 does not.
        if (item.itemCurrentProbability - item.itemOrignalProb < -item.itemThreshold)
            candidates.push_back(&item);
    }
    // When none lags, only items too far ahead are left out: in the same example 35 stays and 36
    // drops out. If that leaves nothing, the plain pick decides.
    if (candidates.empty()) {
        for (const ItemData& item : data_.itemDatas) {
            if (item.itemCurrentProbability - item.itemOrignalProb <= item.itemThreshold)
                candidates.push_back(&item);
        }
    }
    if (candidates.empty()) return PlainPick();
    std::vector<int> weights;
    for (const ItemData* item : candidates)
        weights.push_back(item->itemOrignalProb);
    return candidates[ProbabilityCalculator::Calculate(weights)]->itemName;
}

// The total is raised before the division, so it is at least 1. Each item is recalculated, because
// a spawn also lowers the shares of the others. Multiplying by 100 first keeps the whole percent:
// 1 of 3 gives 33, where 1 / 3 would give 0.
void SimpleSourceSpawnAI::CountSpawn(const std::string& itemId) {
    data_.totalSpawnCount += 1;
    const int total = data_.totalSpawnCount;
    for (ItemData& item : data_.itemDatas) {
        if (item.itemName == itemId) item.spawnCount += 1;
        item.itemCurrentProbability = item.spawnCount * 100 / total;
        item.itemDeviation = item.itemCurrentProbability - item.itemOrignalProb;
    }
}

std::string SimpleSourceSpawnAI::GetRandomItem() {
    // The total is read before this spawn is counted, so totals 0 to 9 pick plainly and the 11th
    // spawn is the first steered one. Plain picks are counted too, which gives it shares to work
    // from.
    std::string itemId = data_.totalSpawnCount < kPlainPicks ? PlainPick() : SpawnItemWithAlgo();
    CountSpawn(itemId);
    return itemId;
}

std::string SimpleSourceSpawnAI::GetAIPlayerData() const {
    return engine::json::Dump(engine::json::Value(data_));
}

}  // namespace game
