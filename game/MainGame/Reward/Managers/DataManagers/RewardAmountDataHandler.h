#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Reward/Managers/DataManagers/BaseDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/RewardItemData.h"

namespace game {

/// Shared base of the handlers that keep plain amounts per id (currencies,
/// energy, event tokens). Every owned id always has an amount: ids missing
/// from a stored section, or added to the game after it was saved, start at
/// their defaults. Ids in a section that the handler no longer owns are kept
/// and written back. Amounts wrap as 32-bit integers; nothing is clamped.
class RewardAmountDataHandler : public BaseDataHandler {
public:
    void Init(Lookup& lookup) override { MapTargetHandler(lookup); }
    void InitializeDefaultData() override { FillMissingIds(); }
    void AddRewardById(std::string_view rewardId, int amount) override;
    void SubtractRewardById(std::string_view rewardId, int amount) override;
    void SetData(std::string_view json) override;
    std::string GetData() const override;
    int GetRewardValue(std::string_view rewardId) const override;
    void RegisterOnValueChange(std::string_view rewardId, const void* owner,
                               RewardChangeListener listener) override;
    void DeregisterOnValueChange(std::string_view rewardId, const void* owner) override;
    void OnValueChange(std::string_view rewardId, int oldValue, int newValue) override;
    bool CanSubtract() const override { return true; }

protected:
    /// The id's amount; std::out_of_range names an id this handler has no amount for.
    RewardItemData& Item(std::string_view rewardId) const;
    /// Sets an amount without telling listeners.
    void SetAmount(std::string_view rewardId, int amount) { Item(rewardId).value = amount; }

private:
    void ChangeBy(std::string_view rewardId, int delta);
    std::optional<int> ReadAmount(const std::string& rewardId, const engine::json::Value& entry) const;
    std::string AmountKey(const std::string& rewardId) const;
    void FillMissingIds();

    // Id to amount, in the order the ids were first added or read.
    std::vector<std::pair<std::string, std::unique_ptr<RewardItemData>>> _rewardItemDataDict;
};

}  // namespace game
