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

/// The definition of an automatic source: the stack it drops by itself, the
/// short pause after each automatic drop, the rest after each stack and,
/// for a breakable one, how many stacks it gives and what it leaves. Read
/// from the special items' content file; shared, read-only, by every source
/// made of it.
class AutomaticSourceItemDataSO final : public BaseItemDataSO, public IDiscoverableSource {
public:
    StaticSourceItemData _staticSourceItemData;
    float itemSpwanTime = 0.0f;       // seconds after each automatic drop; 0 counts as 0.1
    int rechargePercentageForAd = 0;  // of cooldownTime one watched ad removes; 0..100
    bool isBreakable = false;
    int totalStack = 1;  // stacks of a breakable source; >= 1
    std::vector<ComponentId> rewardItemsAtBreakSource;
    std::string description;  // authored; the shown description is built from the chain

    int CoolDownTime() const { return _staticSourceItemData.cooldownTime; }
    const RewardData& RechargeCost() const { return _staticSourceItemData.rechargeCost; }
    float SpawnInterval() const { return itemSpwanTime > 0.0f ? itemSpwanTime : 0.1f; }
    /// One full stack: every entry's id, quantity times, in entry order.
    std::vector<std::string> GetSpawnItems() const { return _staticSourceItemData.GetSpawnItem(); }
    std::vector<std::string> GetSpawnItemsID() const { return _staticSourceItemData.GetSpawnItemsID(); }
    std::optional<std::vector<std::string>> SpawnItemList() const override { return GetSpawnItemsID(); }
    std::string Description() const override;  // "{category} Level {level}. Tap to produce items."

    const BaseItemDataSO& Definition() const override { return *this; }
    std::vector<std::string> GetSpawnItemList() const override {
        return _staticSourceItemData.GetAllDropItemList();
    }
    engine::GameObject* Transform() const override { return source_.Get(); }
    void SetTransform(engine::GameObject* source) const override { source_ = source; }

    /// Throws engine::ContentError naming the asset and the field: an empty
    /// stack, a negative quantity or pause, a rest of 0 seconds or less, a
    /// breakable source of fewer than 1 stack.
    static std::shared_ptr<AutomaticSourceItemDataSO> Read(const engine::ContentFile& file,
                                                           const engine::json::Value& json,
                                                           const std::string& where,
                                                           const ComponentId& categoryId);

private:
    mutable engine::Weak<engine::GameObject> source_;  // the live source last set up; set by its Init
};

}  // namespace game
