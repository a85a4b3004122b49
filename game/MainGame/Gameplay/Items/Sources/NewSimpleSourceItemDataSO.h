#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Items/Sources/ItemProbabilityData.h"
#include "game/MainGame/Gameplay/Items/Sources/LevelBaseItemTimerData.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/BoardItemsDataSO.h"
#include "game/MainGame/Systems/Discovery/IDiscoverableSource.h"

namespace game {

/// The definition of an energy source: what it spawns at which order level,
/// when it rests, what skipping a rest costs and what selling it pays. Read
/// from content/Items/SourceItems.json; shared, read-only, by every source
/// made of it.
class NewSimpleSourceItemDataSO final : public BaseItemDataSO, public IDiscoverableSource {
public:
    static constexpr const char* DESCRIPTION = "Tap to spawn items.";

    RewardData sellingCost;
    int rechargePercentageForAd = 0;  // of the running step's length one watched ad removes; 0..100
    int timerDataVersion = 0;
    int resetTimeGap = 0;  // seconds since the last spawn after which a loaded source starts afresh
    std::vector<LevelBaseItemTimerData> levelBaseItemTimerDatas;
    int itemDataVersion = 0;
    std::vector<ItemProbabilityData> itemProbabilityDatas;

    std::string Description() const override { return DESCRIPTION; }
    std::optional<std::vector<std::string>> SpawnItemList() const override { return GetSpawnItemList(); }

    const BaseItemDataSO& Definition() const override { return *this; }
    /// The distinct ids of every spawn table, in order of first appearance.
    std::vector<std::string> GetSpawnItemList() const override;
    engine::GameObject* Transform() const override { return source_.Get(); }
    void SetTransform(engine::GameObject* source) const override { source_ = source; }

    /// The first table (in authored order) whose range holds the level.
    /// Throws std::logic_error when none does: the tables must cover every level.
    const ItemProbabilityData& GetProbabilityDataByLevel(int level) const;
    /// The first schedule whose range holds the level; throws as above.
    const std::vector<ItemTimerData>& GetItemTimerDataByLevel(int level) const;

    /// A set of source definitions (categories of kind-17 items). Throws
    /// engine::ContentError naming the asset and the field: an empty table or
    /// schedule, an item listed twice in one table, a negative weight, a step
    /// of fewer than 1 spawns, a percentage outside 0..100.
    static std::shared_ptr<BoardItemsDataSO> LoadSet(const engine::ContentFile& file);

private:
    mutable engine::Weak<engine::GameObject> source_;  // the live source last set up; set by its Init
};

}  // namespace game
