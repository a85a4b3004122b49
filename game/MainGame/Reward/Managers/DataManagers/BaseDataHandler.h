#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Reward/Managers/DataManagers/RewardIdsSO.h"

namespace game {

/// Called with (old amount, new amount) after a wallet amount changed.
using RewardChangeListener = std::function<void(int, int)>;

/// Base of the wallet's handlers: each owns some reward ids, keeps their
/// amounts and renders them as one JSON section of the wallet's save. A
/// component beside the DataManager, set up and loaded by it; lives as long
/// as the wallet's object. The operations that are not abstract do nothing
/// by default (the gift and infinite-energy handlers keep those).
class BaseDataHandler : public engine::Behaviour {
public:
    using Lookup = std::map<std::string, engine::Weak<BaseDataHandler>, std::less<>>;

    ComponentId id;                // set by the scene builder
    RewardIdsSO rewardIdHelperSO;  // the ids this handler owns, with their starting amounts
    bool isCloudSync = true;       // true: section in the synced part; false: device-only

    const ComponentId& Id() const { return id; }

    /// Enters every owned id into the wallet's id-to-handler lookup; an id
    /// already claimed throws std::logic_error.
    virtual void Init(Lookup& lookup) = 0;
    virtual void InitializeDefaultData() = 0;
    virtual std::string GetPrefsKey() const = 0;  // the section name
    virtual void AddRewardById(std::string_view rewardId, int amount) = 0;
    /// Replaces the amounts from a section's text. A text that does not parse
    /// throws engine::json::JsonError and leaves the amounts as they were.
    virtual void SetData(std::string_view json) = 0;
    virtual void SubtractRewardById(std::string_view, int) {}
    virtual void RegisterOnValueChange(std::string_view, const void*, RewardChangeListener) {}
    virtual void DeregisterOnValueChange(std::string_view, const void*) {}
    virtual void OnValueChange(std::string_view, int, int) {}
    virtual std::string GetData() const = 0;  // the section's JSON
    virtual int GetRewardValue(std::string_view) const { return 0; }
    virtual void SetRewardValue(std::string_view) {}
    /// Whether SubtractRewardById takes anything away; a payment from a
    /// handler that cannot subtract is refused.
    virtual bool CanSubtract() const { return false; }

protected:
    /// Enters every id of rewardIdHelperSO as owned by this handler.
    void MapTargetHandler(Lookup& lookup);
    /// Marks this handler's part of the wallet changed and asks the save
    /// coordinator to save, when there is one.
    void SaveAll() const;
};

}  // namespace game
