#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/prefs/PrefsBatch.h"
#include "game/MainGame/DataManagement/IDataManager.h"
#include "game/MainGame/DataManagement/OrderedTextMap.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The save coordinator of the wallet and the board side. When it wakes it
/// finds every data manager of the active scenes, loads both parts of each
/// from the preference store (migrating the legacy blob), defaults what was
/// not saved and writes everything back. After that every change of the
/// wallet or the board side marks the part it changed and calls SaveData.
///
/// Each frame is one action: everything a tap or a drop changes, with all it
/// sets off in that frame (the serve's removal, rewards and served mark, a
/// spawn's energy and item), is written at the frame's end in one store
/// transaction with one sync, each changed key once; a kill leaves the action
/// whole or not at all. Outside a frame SaveData writes at once. One
/// persistent manager for the whole run.
///
/// Saved text is the player's: a part that cannot be read (malformed, empty,
/// stored as a number) is logged and kept under "<key>.damaged" (DamagedSave),
/// and its manager goes on with its other part or its defaults; start-up never
/// stops on it, and no stored text is written over before it is kept.
class MainDataManager final : public Manager<MainDataManager> {
public:
    static constexpr const char* NotSyncDataKey = "PlayerNotSyncData";
    static constexpr const char* LegacySyncDataKey = "PlayerSyncData";

    bool IsLoaded() const { return loaded_; }  // every data manager has its saved data

    /// One part of one data manager changed; it is rebuilt at the next save.
    void MarkDirty(const IDataManager& manager, bool synced);
    /// The one save entry point: rebuilds the marked parts and writes every key
    /// whose text changed, durably, in one transaction; inside an action, at
    /// its end. With nothing marked the caller did not say what changed, so
    /// every part is rebuilt (unchanged texts are still not written).
    void SaveData();
    /// Saves between these share one transaction. They nest; each frame opens
    /// one around itself.
    void BeginAction();
    void EndAction();
    /// The store was replaced under the game (a cloud copy taken over, a
    /// logout's wipe): nothing of this run is written any more, so the
    /// restart that follows reads the new store as it stands.
    void StopSaving();

    const OrderedTextMap& GetLatestCloudSyncData() const { return syncDataDict; }
    const OrderedTextMap& GetNotSyncData() const { return notSyncDataDict; }
    /// The data managers by id, in the order found; entries whose object is gone answer none.
    std::vector<std::pair<std::string, IDataManager*>> GetManagerDic() const;

    /// The store's text under "PlayerNotSyncData"; empty when absent.
    static std::string NotSyncDataPref();
    static void SetNotSyncDataPref(std::string_view text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::string id;
        engine::Weak<engine::Component> component;  // the data manager's component, to tell if it is gone
        IDataManager* manager = nullptr;            // valid while component is
        bool syncDirty = false;                     // marked since the last save
        bool notSyncDirty = false;
    };

    void CollectManagers();
    void LoadData();
    std::optional<OrderedTextMap> ReadLegacy();
    void LoadSynced(const Entry& entry, const std::string* legacyText);
    void ReadNotSyncTexts();
    void PushNotSynced();
    void RefreshTexts();
    bool Write(bool deleteLegacy);
    void Flush();
    void RefreshMarked();
    void HookFrames();
    void QueueFrameAction();  // the next frame opens its action first thing
    void EndFrameAction();
    std::vector<IDataManager*> LiveManagers() const;
    /// The text under key; none when absent. An empty text or a number in
    /// its place is damage: kept aside, and read as none.
    static std::optional<std::string> ReadStoredText(const std::string& key);
    /// An object of texts; members that are not texts, or the whole text when
    /// it is no object, are kept aside.
    static OrderedTextMap ReadTextMap(const std::string& key, const std::string& text);
    static bool TryPush(const Entry& entry, bool synced, const std::string& text,
                        const std::string& keyForDamage);

    std::vector<Entry> managerDict;
    bool loaded_ = false;            // SaveData writes nothing before the load is done
    OrderedTextMap syncDataDict;     // manager id to its synced JSON
    OrderedTextMap notSyncDataDict;  // manager id to its device-only JSON
    OrderedTextMap writtenSync_;     // what the store holds under each id, as last written
    std::string writtenNotSync_;     // the blob as last written; empty before the first write
    int actionDepth_ = 0;
    bool savePending_ = false;                   // SaveData was called inside the open action
    std::unique_ptr<engine::PrefsBatch> batch_;  // the open action's transaction
    int frameEndToken_ = 0;                      // the world's end-of-frame hook; 0 = none
    bool frameActionQueued_ = false;             // posted to open at the next frame's start
    bool frameActionOpen_ = false;               // this frame's action is open
};

}  // namespace game
