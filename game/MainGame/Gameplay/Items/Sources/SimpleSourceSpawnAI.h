#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/MainGame/Gameplay/Items/Sources/IntRange.h"
#include "game/MainGame/Gameplay/Items/Sources/ItemProbabilityData.h"

namespace game {

class NewSimpleSourceItemDataSO;

/// The spawn choice of one energy source: a weighted pick over the spawn
/// table of the current order level for the first 10 spawns, then a pick
/// that steers each item towards its configured share. Owned by its source
/// (made when the source is made or loaded, gone with it); listens to order
/// level changes from Init or LoadData until Reset or its end.
class SimpleSourceSpawnAI final {
public:
    static constexpr int kPlainPicks = 10;  // spawns of a record's life before the share rule applies

    struct ItemData {
        std::string itemName;            // the item id
        int spawnCount = 0;              // since the record was built
        int itemOrignalProb = 0;         // the configured weight
        int itemCurrentProbability = 0;  // share of all spawns, whole percent
        int itemDeviation = 0;           // current minus configured share; written, not read
        int itemThreshold = 0;           // the table's threshold
    };

    /// What the source keeps of its spawn choice, as JSON text in its record.
    struct AllItemPlayerData {
        int dataVersion = 0;
        IntRange levelRange;
        int totalSpawnCount = 0;          // since the record was first made; rebuilding keeps it
        std::vector<ItemData> itemDatas;  // saved as an object keyed by item id, in table order
    };

    /// A fresh record for the current order level.
    void Init(std::shared_ptr<const NewSimpleSourceItemDataSO> definition);
    /// The saved record; rebuilt for the current order level when its
    /// version or range no longer fits, or when it does not read (logged).
    void LoadData(const std::string& json, std::shared_ptr<const NewSimpleSourceItemDataSO> definition);
    std::string GetRandomItem();
    std::string GetAIPlayerData() const;
    void Reset();  // stops listening to order-level changes

    const AllItemPlayerData& PlayerData() const { return data_; }

private:
    void SetNewData(int level);
    void OnLevelChange(int level);
    std::string SpawnItemWithAlgo();
    std::string PlainPick() const;
    void CountSpawn(const std::string& itemId);
    void Listen();

    std::shared_ptr<const NewSimpleSourceItemDataSO> definition_;
    ItemProbabilityData table_;  // the table of the level the record was built or loaded for
    AllItemPlayerData data_;
    engine::Subscription levelChange_;
};

void to_json(engine::json::Value& json, const SimpleSourceSpawnAI::ItemData& data);
void from_json(const engine::json::Value& json, SimpleSourceSpawnAI::ItemData& data);
void to_json(engine::json::Value& json, const SimpleSourceSpawnAI::AllItemPlayerData& data);
void from_json(const engine::json::Value& json, SimpleSourceSpawnAI::AllItemPlayerData& data);

}  // namespace game
