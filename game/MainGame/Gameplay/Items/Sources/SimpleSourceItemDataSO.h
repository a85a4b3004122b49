#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/core/Weak.h"
#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/Sources/SourceDropsData.h"
#include "game/MainGame/Gameplay/Items/Sources/SourceItemData.h"
#include "game/MainGame/Gameplay/Items/Sources/SourceStackData.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/Systems/Discovery/IDiscoverableSource.h"

namespace game {

/// The definition of a stacked source: its stacks of units with their rests,
/// the bag recipe, the fixed skip price and what selling it pays. Read from
/// an item set (content/Items/StackedSources.json); shared, read-only, by
/// every source made of it.
class SimpleSourceItemDataSO final : public BaseItemDataSO, public IDiscoverableSource {
public:
    static constexpr int kItemRefillTime = 5;  // seconds per unit that comes back

    RewardData sellingCost;
    RewardData rechargeCost;          // the fixed price of skipping a rest
    int rechargePercentageForAd = 0;  // of the current stack's rest one watched ad removes; 0..100
    int sourceResetTime = 0;          // minutes after first running past the last stack until stack 1 again
    std::vector<SourceItemData> sourceItemDataList;    // the bag recipe; not empty
    std::map<int, SourceStackData> sourceStackData;    // stacks 1..N without gaps
    std::vector<SourceDropsData> sourceDropsDataList;  // authored, not read by the stacked source

    int ItemRefillTime() const { return kItemRefillTime; }
    int StackCount() const { return static_cast<int>(sourceStackData.size()); }
    /// The stack of that number; throws std::logic_error when there is none.
    const SourceStackData& GetStack(int number) const;

    std::string Description() const override;  // "{category} Level {level}. Tap to produce items."
    std::optional<std::vector<std::string>> SpawnItemList() const override { return GetAllDropItemList(); }
    /// The recipe's ids in order, a repeated id each time.
    std::vector<std::string> GetAllDropItemList() const;

    const BaseItemDataSO& Definition() const override { return *this; }
    std::vector<std::string> GetSpawnItemList() const override { return GetAllDropItemList(); }
    engine::GameObject* Transform() const override { return source_.Get(); }
    void SetTransform(engine::GameObject* source) const override { source_ = source; }

    /// Throws engine::ContentError naming the asset and the field: no stacks,
    /// stacks not numbered 1..N, a stack of fewer than 1 unit or a negative
    /// rest, an empty or all-zero recipe, a negative weight or price.
    static std::shared_ptr<SimpleSourceItemDataSO> Read(const engine::ContentFile& file,
                                                        const engine::json::Value& json,
                                                        const std::string& where,
                                                        const ComponentId& categoryId);

private:
    mutable engine::Weak<engine::GameObject> source_;  // the live source last set up; set by its Init
};

}  // namespace game
