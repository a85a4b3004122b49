#include "game/MainGame/DataManagement/MainDataManager.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/DataManagement/SerializeUtility.h"
#include "game/MainGame/UI/SystemPopups/SaveProblemView.h"

namespace game {

void MainDataManager::Awake() {
    Manager<MainDataManager>::Awake();
    if (!IsRegisteredInstance()) return;
    CollectManagers();
    for (IDataManager* manager : LiveManagers())
        manager->Initialize();
    LoadData();
    SaveProblemView::ShowStoreProblems();
    OnLoadingDone();
}

void MainDataManager::CollectManagers() {
    managerDict.clear();
    engine::World* world = engine::World::Current();
    if (world == nullptr) return;
    for (IDataManager* manager : world->FindObjectsOfType<IDataManager>()) {
        std::string id = manager->GetId();
        for (const Entry& entry : managerDict) {
            if (entry.id == id) throw std::logic_error("saves: two data managers share the id '" + id + "'");
        }
        managerDict.push_back(
            Entry{id, engine::Weak<engine::Component>(dynamic_cast<engine::Component*>(manager)), manager});
    }
}

std::vector<IDataManager*> MainDataManager::LiveManagers() const {
    std::vector<IDataManager*> live;
    for (const Entry& entry : managerDict) {
        if (entry.component.Get() != nullptr) live.push_back(entry.manager);
    }
    return live;
}

std::vector<std::pair<std::string, IDataManager*>> MainDataManager::GetManagerDic() const {
    std::vector<std::pair<std::string, IDataManager*>> managers;
    for (const Entry& entry : managerDict)
        managers.emplace_back(entry.id, entry.component.Get() != nullptr ? entry.manager : nullptr);
    return managers;
}

std::optional<std::string> MainDataManager::ReadStoredText(const std::string& key) {
    std::optional<std::string> text = DamagedSave::StoredText(key);
    if (!text || !engine::json::IsNothing(*text)) return text;
    DamagedSave::Keep(key, *text, "empty");
    return std::nullopt;
}

OrderedTextMap MainDataManager::ReadTextMap(const std::string& key, const std::string& text) {
    try {
        return OrderedTextMap::ParseKeepingTexts(text, [&](const std::string& id, const std::string& bad) {
            DamagedSave::Keep(key + "." + id, bad, "is not a text");
        });
    } catch (const std::exception& error) {
        DamagedSave::Keep(key, text, error.what());
        return OrderedTextMap();
    }
}

bool MainDataManager::TryPush(const Entry& entry, bool synced, const std::string& text,
                              const std::string& keyForDamage) {
    try {
        if (synced) {
            entry.manager->SetData(text);
        } else {
            entry.manager->SetNotSyncData(text);
        }
        return true;
    } catch (const std::exception& error) {
        DamagedSave::Keep(keyForDamage, text, error.what());
        return false;
    }
}

void MainDataManager::LoadData() {
    bool hadLegacy = engine::Prefs::HasKey(LegacySyncDataKey);
    std::optional<OrderedTextMap> legacy = ReadLegacy();
    ReadNotSyncTexts();
    syncDataDict = OrderedTextMap();
    for (const Entry& entry : managerDict) {
        if (entry.component.Get() == nullptr) continue;
        LoadSynced(entry, legacy ? legacy->Find(entry.id) : nullptr);
    }
    PushNotSynced();
    for (const Entry& entry : managerDict) {
        if (entry.component.Get() == nullptr) continue;
        if (!syncDataDict.Contains(entry.id) && !notSyncDataDict.Contains(entry.id))
            entry.manager->GenerateDefaultData();
    }
    for (IDataManager* manager : LiveManagers())
        manager->CompleteLoading();
    RefreshTexts();
    loaded_ = true;
    // The legacy blob goes only once its content is safely under the new
    // keys, in the same transaction: a failure before leaves it for the next start.
    if (!Write(hadLegacy) && hadLegacy)
        engine::Log::Warning("saves: the legacy save stays in place until it can be written anew");
}

std::optional<OrderedTextMap> MainDataManager::ReadLegacy() {
    std::optional<std::string> legacy = ReadStoredText(LegacySyncDataKey);
    if (!legacy) return std::nullopt;
    return ReadTextMap(LegacySyncDataKey, *legacy);
}

// A legacy entry wins over the manager's own key; when it cannot be read the
// own key is read instead. Whichever text loses is kept aside before the
// write-back replaces it, so no readable progress is ever dropped silently.
void MainDataManager::LoadSynced(const Entry& entry, const std::string* legacyText) {
    std::optional<std::string> own = ReadStoredText(entry.id);
    if (legacyText != nullptr) {
        std::string legacyKey = std::string(LegacySyncDataKey) + "." + entry.id;
        if (TryPush(entry, true, *legacyText, legacyKey)) {
            syncDataDict.Set(entry.id, *legacyText);
            if (own && *own != *legacyText) DamagedSave::Keep(entry.id, *own, "replaced by the legacy save");
            return;
        }
    }
    if (own && TryPush(entry, true, *own, entry.id)) syncDataDict.Set(entry.id, std::move(*own));
}

void MainDataManager::ReadNotSyncTexts() {
    notSyncDataDict = OrderedTextMap();
    std::optional<std::string> text = ReadStoredText(NotSyncDataKey);
    if (text) notSyncDataDict = ReadTextMap(NotSyncDataKey, *text);
}

void MainDataManager::PushNotSynced() {
    for (const Entry& entry : managerDict) {
        if (entry.component.Get() == nullptr) continue;
        const std::string* found = notSyncDataDict.Find(entry.id);
        if (found == nullptr) continue;
        std::string text = *found;
        if (!TryPush(entry, false, text, std::string(NotSyncDataKey) + "." + entry.id))
            notSyncDataDict.Erase(entry.id);
    }
}

void MainDataManager::RefreshTexts() {
    for (const Entry& entry : managerDict) {
        if (entry.component.Get() == nullptr) continue;
        std::string synced = entry.manager->GetData();
        if (syncDataDict.Contains(entry.id) || !synced.empty()) syncDataDict.Set(entry.id, std::move(synced));
        std::string local = entry.manager->GetNotSyncData();
        if (notSyncDataDict.Contains(entry.id) || !local.empty())
            notSyncDataDict.Set(entry.id, std::move(local));
    }
}

bool MainDataManager::Write(bool deleteLegacy) {
    try {
        engine::PrefsBatch batch;  // every key in one durable transaction
        for (const auto& [id, text] : syncDataDict.Entries())
            SerializeUtility::SetPlayerPrefsValue<std::string>(id, text);
        SetNotSyncDataPref(notSyncDataDict.ToJson());
        if (deleteLegacy) engine::Prefs::DeleteKey(LegacySyncDataKey);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("saves: writing failed (") + error.what() + ")");
        return false;
    }
}

void MainDataManager::SaveData() {
    if (!loaded_) return;  // a partial state would overwrite the whole save
    RefreshTexts();
    Write(false);
    SaveProblemView::ShowStoreProblems();  // a disk that filled up during play
}

std::string MainDataManager::NotSyncDataPref() {
    return engine::Prefs::GetString(NotSyncDataKey);
}

void MainDataManager::SetNotSyncDataPref(std::string_view text) {
    engine::Prefs::SetString(NotSyncDataKey, text);
}

}  // namespace game
