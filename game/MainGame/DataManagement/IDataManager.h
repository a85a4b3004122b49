#pragma once
#include <string>
#include <string_view>

namespace game {

/// One owner of saved state that the save coordinator (MainDataManager)
/// loads and writes as two JSON texts: a synced part (also uploaded to the
/// player's cloud account) and a device-only part. Implemented by scene
/// components that live for the whole run; the coordinator finds them when
/// it wakes.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    virtual bool Sync() const = 0;             // meant for the cloud; the coordinator does not consult it
    virtual std::string GetId() const = 0;     // also the preference key of the synced part
    virtual std::string GetData() = 0;         // synced JSON; empty = nothing to save
    virtual std::string GetNotSyncData() = 0;  // device-only JSON; empty = nothing to save
    /// Replace the state from JSON. A text that does not parse throws; the
    /// parts that did parse may already be applied.
    virtual void SetData(std::string_view text) = 0;
    virtual void SetNotSyncData(std::string_view text) = 0;
    virtual void Initialize() = 0;           // once, before anything is loaded
    virtual void GenerateDefaultData() = 0;  // a player with no saved data
    /// Called once both parts have been pushed (or skipped): fill whatever
    /// neither text brought with its defaults.
    virtual void CompleteLoading() {}
};

}  // namespace game
