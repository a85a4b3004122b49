#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/IDataManager.h"
#include "game/MainGame/DataManagement/OrderedTextMap.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The save coordinator of the wallet and the board side. When it wakes it
/// finds every data manager of the active scenes, loads both parts of each
/// from the preference store (migrating the legacy blob), defaults what was
/// not saved and writes everything back. After that every change of the
/// wallet or the board side calls SaveData, which rewrites every key in one
/// store transaction, synchronously. One persistent manager for the whole run.
///
/// Saved text is the player's: a part that cannot be read (malformed, empty,
/// stored as a number) is logged and kept under "<key>.damaged" (DamagedSave),
/// and its manager goes on with its other part or its defaults; start-up never
/// stops on it, and no stored text is written over before it is kept.
class MainDataManager final : public Manager<MainDataManager> {
public:
    static constexpr const char* NotSyncDataKey = "PlayerNotSyncData";
    static constexpr const char* LegacySyncDataKey = "PlayerSyncData";

    /// Rebuilds every manager's two texts and writes all keys, durably, as one transaction.
    void SaveData();

    const OrderedTextMap& GetLatestCloudSyncData() const { return syncDataDict; }
    const OrderedTextMap& GetNotSyncData() const { return notSyncDataDict; }
    /// The data managers by id, in the order found; entries whose object is gone answer none.
    std::vector<std::pair<std::string, IDataManager*>> GetManagerDic() const;

    /// The store's text under "PlayerNotSyncData"; empty when absent.
    static std::string NotSyncDataPref();
    static void SetNotSyncDataPref(std::string_view text);

protected:
    void Awake() override;

private:
    struct Entry {
        std::string id;
        engine::Weak<engine::Component> component;  // the data manager's component, to tell if it is gone
        IDataManager* manager = nullptr;            // valid while component is
    };

    void CollectManagers();
    void LoadData();
    std::optional<OrderedTextMap> ReadLegacy();
    void LoadSynced(const Entry& entry, const std::string* legacyText);
    void ReadNotSyncTexts();
    void PushNotSynced();
    void RefreshTexts();
    bool Write(bool deleteLegacy);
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
};

}  // namespace game
