#include "game/MainGame/DataManagement/MainDataManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "game/MainGame/DataManagement/SerializeUtility.h"

namespace game {

void MainDataManager::Awake() {
    Manager<MainDataManager>::Awake();
    if (!IsRegisteredInstance()) return;
    CollectManagers();
    for (IDataManager* manager : LiveManagers())
        manager->Initialize();
    LoadData();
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

void MainDataManager::KeepDamaged(const std::string& key, std::string_view text,
                                  const std::exception& error) {
    std::string backup = key + DamagedSuffix;
    engine::Log::Error("saves: '" + key + "' does not parse (" + error.what() + "); kept as '" + backup +
                       "', going on without it");
    try {
        engine::Prefs::SetString(backup, text);
    } catch (const std::exception& writeError) {
        engine::Log::Error("saves: could not keep '" + backup + "' (" + writeError.what() + ")");
    }
}

void MainDataManager::LoadData() {
    bool deleteLegacy = false;
    ReadSyncTexts(deleteLegacy);
    ReadNotSyncTexts();
    Push(true);
    Push(false);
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
    if (!Write(deleteLegacy) && deleteLegacy)
        engine::Log::Warning("saves: the legacy save stays in place until it can be written anew");
}

void MainDataManager::ReadSyncTexts(bool& deleteLegacy) {
    syncDataDict = OrderedTextMap();
    if (engine::Prefs::HasKey(LegacySyncDataKey)) {
        deleteLegacy = true;
        std::string legacy = engine::Prefs::GetString(LegacySyncDataKey);
        if (!legacy.empty()) {
            try {
                syncDataDict = OrderedTextMap::Parse(legacy);
                return;  // its entries win over the per-manager keys
            } catch (const std::exception& error) {
                KeepDamaged(LegacySyncDataKey, legacy, error);
            }
        }
    }
    for (const Entry& entry : managerDict) {
        std::string text = SerializeUtility::GetPlayerPrefsValue<std::string>(entry.id);
        if (!text.empty()) syncDataDict.Set(entry.id, std::move(text));
    }
}

void MainDataManager::ReadNotSyncTexts() {
    notSyncDataDict = OrderedTextMap();
    std::string text = NotSyncDataPref();
    if (text.empty()) return;
    try {
        notSyncDataDict = OrderedTextMap::Parse(text);
    } catch (const std::exception& error) {
        KeepDamaged(NotSyncDataKey, text, error);
    }
}

void MainDataManager::Push(bool synced) {
    OrderedTextMap& texts = synced ? syncDataDict : notSyncDataDict;
    for (const Entry& entry : managerDict) {
        if (entry.component.Get() == nullptr) continue;
        const std::string* found = texts.Find(entry.id);
        if (found == nullptr) continue;
        std::string text = *found;
        try {
            if (synced) {
                entry.manager->SetData(text);
            } else {
                entry.manager->SetNotSyncData(text);
            }
        } catch (const std::exception& error) {
            KeepDamaged(synced ? entry.id : std::string(NotSyncDataKey) + "." + entry.id, text, error);
            texts.Erase(entry.id);
        }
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
}

std::string MainDataManager::NotSyncDataPref() {
    return engine::Prefs::GetString(NotSyncDataKey);
}

void MainDataManager::SetNotSyncDataPref(std::string_view text) {
    engine::Prefs::SetString(NotSyncDataKey, text);
}

}  // namespace game
