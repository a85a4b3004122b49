#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/core/Weak.h"
#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/Sources/StaticSourceItemData.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/Systems/Discovery/IDiscoverableSource.h"

namespace game {

/// The definition of a static source (plain or wrapped): the list it gives
/// for free, the rest between lists, how many lists before it breaks and
/// what it leaves when it does. Read from an item set
/// (content/Items/StackedSources.json); shared, read-only, by every source
/// made of it.
class StaticSourceItemDataSO final : public BaseItemDataSO, public IDiscoverableSource {
public:
    int rechargePercentageForAd = 0;  // of the rest one watched ad removes; 0..100
    std::string description;          // authored; the shown description is built from the chain
    std::vector<ComponentId> rewardItemsAtBreakSource;  // left when it breaks, the first in its own cell
    int totalStack = 1;                                 // lists before it breaks; >= 1
    StaticSourceItemData _staticSourceItemData;

    int CoolDownTime() const { return _staticSourceItemData.cooldownTime; }
    const RewardData& RechargeCost() const { return _staticSourceItemData.rechargeCost; }
    const std::string& Id() const { return ItemId(); }
    const std::string& Name() const { return itemName; }
    std::string Description() const override;  // "{category} Level {level}. Tap to produce items."
    std::vector<std::string> GetSpawnItems() const { return _staticSourceItemData.GetSpawnItem(); }
    std::vector<std::string> GetSpawnItemsID() const { return _staticSourceItemData.GetSpawnItemsID(); }
    std::optional<std::vector<std::string>> SpawnItemList() const override { return GetSpawnItemsID(); }

    const BaseItemDataSO& Definition() const override { return *this; }
    std::vector<std::string> GetSpawnItemList() const override {
        return _staticSourceItemData.GetAllDropItemList();
    }
    engine::GameObject* Transform() const override { return source_.Get(); }
    void SetTransform(engine::GameObject* source) const override { source_ = source; }

    /// Throws engine::ContentError naming the asset and the field: an empty
    /// list, a negative quantity, a rest of 0 seconds or less, fewer than 1 list.
    static std::shared_ptr<StaticSourceItemDataSO> Read(const engine::ContentFile& file,
                                                        const engine::json::Value& json,
                                                        const std::string& where,
                                                        const ComponentId& categoryId, ItemType itemType);

private:
    mutable engine::Weak<engine::GameObject> source_;  // the live source last set up; set by its Init
};

}  // namespace game
