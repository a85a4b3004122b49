#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/core/Weak.h"
#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/Sources/SourceDropsData.h"
#include "game/MainGame/Gameplay/Items/Sources/SourceItemData.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/Systems/Discovery/IDiscoverableSource.h"

namespace game {

/// The item a breakable source may leave behind when it breaks, with its weight.
struct BreakableSourceRewardData {
    ComponentId itemId;
    int probability = 0;  // >= 0
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BreakableSourceRewardData, itemId, probability)

/// The definition of a breakable source: its stacks of drops with their
/// waits, the weighted random drops, the reward it breaks into, the skip
/// price and what selling it pays. Read from an item set
/// (content/Items/StackedSources.json); shared, read-only, by every source
/// made of it.
class BreakableSourceItemDataSO final : public BaseItemDataSO, public IDiscoverableSource {
public:
    static constexpr const char* DESCRIPTION = "Tap to spawn items.";

    RewardData sellingCost;
    RewardData rechargeCost;                           // the full price of skipping a whole wait
    std::vector<SourceItemData> sourceItemDataList;    // the random drops; not empty
    std::vector<SourceDropsData> sourceDropsDataList;  // the stacks, in order; not empty
    std::vector<BreakableSourceRewardData> breakableSourceRewardDatas;  // may be empty: nothing is left

    /// The wait before the stack at index; the index is clamped to the list.
    int GetIntervalTime(int index) const;
    /// staticItemIds[index] of the stack when there is one, else a weighted random drop.
    std::string GetItemIdByIndex(int stack, int index) const;
    std::string GetRandomItem() const;
    std::string GetRewardItem() const;  // empty when there is no reward
    bool IsRewardAvailable() const { return !breakableSourceRewardDatas.empty(); }
    std::vector<int> GetProbabilityList() const;
    std::vector<int> GetRewardProbabilityList() const;
    int GetMaxDrops() const;

    std::string Description() const override { return DESCRIPTION; }
    /// The random drops' ids in order, then every stack's fixed ids not listed yet.
    std::optional<std::vector<std::string>> SpawnItemList() const override { return GetSpawnItems(); }
    std::vector<std::string> GetSpawnItems() const;

    const BaseItemDataSO& Definition() const override { return *this; }
    /// The random drops' ids without repeats.
    std::vector<std::string> GetSpawnItemList() const override;
    engine::GameObject* Transform() const override { return source_.Get(); }
    void SetTransform(engine::GameObject* source) const override { source_ = source; }

    /// Throws engine::ContentError naming the asset and the field: no stacks,
    /// a stack of fewer than 1 drop or a range upside down, a negative wait,
    /// weight or price, random drops that cannot be drawn.
    static std::shared_ptr<BreakableSourceItemDataSO> Read(const engine::ContentFile& file,
                                                           const engine::json::Value& json,
                                                           const std::string& where,
                                                           const ComponentId& categoryId);

private:
    mutable engine::Weak<engine::GameObject> source_;  // the live source last set up; set by its Init
};

}  // namespace game
