/*
 * Moves saved state between the data managers and the preference store through two text maps:
 * synced parts, each stored under its own key, and device-only parts, stored together as one blob.
 * On waking it collects the managers, initializes them, loads and writes back. Later saves go from
 * MarkDirty and SaveData to Flush, which rebuilds the marked texts and lets Write compare them
 * with those last written. Open actions hold these saves back, and the frame hooks put one action
 * around each frame.
 */
#include "game/MainGame/DataManagement/MainDataManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/DataManagement/SerializeUtility.h"
#include "game/MainGame/UI/SystemPopups/SaveProblemView.h"

namespace game {

void MainDataManager::Awake() {
    Manager<MainDataManager>::Awake();
    // An instance that is not the registered one stops here, before it could load, hook the frames
    // or write.
    if (!IsRegisteredInstance()) return;
    CollectManagers();
    // All managers are initialized before LoadData pushes the first text into one of them.
    for (IDataManager* manager : LiveManagers())
        manager->Initialize();
    LoadData();
    HookFrames();
    SaveProblemView::ShowStoreProblems();
    OnLoadingDone();
}

void MainDataManager::HookFrames() {
    engine::World* world = engine::World::Current();
    if (world == nullptr) return;
    // Held weakly because the callbacks can run after this object is gone; they then do nothing.
    engine::Weak<MainDataManager> weak(this);
    // The frame's action opens with the first work of the frame, before the
    // input is dispatched, and closes after the end-of-frame routines.
    frameEndToken_ = world->AddSystem(engine::FramePhase::EndOfFrame, [weak] {
        if (MainDataManager* saves = weak.Get()) saves->EndFrameAction();
    });
    QueueFrameAction();
}

// The two flags keep openings and closings paired: frameActionQueued_ refuses a second post, and
// frameActionOpen_ refuses a second BeginAction, which the single EndAction in EndFrameAction
// would leave open.
void MainDataManager::QueueFrameAction() {
    if (frameActionQueued_) return;
    frameActionQueued_ = true;
    engine::MainThread::Post([weak = engine::Weak<MainDataManager>(this)] {
        MainDataManager* saves = weak.Get();
        if (saves == nullptr) return;
        saves->frameActionQueued_ = false;
        if (saves->frameActionOpen_) return;
        saves->frameActionOpen_ = true;
        saves->BeginAction();
    });
}

// Queues the next opening even when no action was open, so the chain from frame to frame does not
// break. If another caller's action is still open, the write waits until the depth reaches zero.
void MainDataManager::EndFrameAction() {
    if (frameActionOpen_) {
        frameActionOpen_ = false;
        EndAction();
    }
    QueueFrameAction();
}

void MainDataManager::OnDestroy() {
    if (engine::World* world = engine::World::Current()) {
        if (frameEndToken_ != 0) world->RemoveSystem(frameEndToken_);
    }
    frameEndToken_ = 0;
    // Leaving mid-frame (a restart) still writes what the frame changed.
    if (actionDepth_ > 0) {
        // Collapses nested actions, say a depth of 3, to one level, so that the single EndAction
        // reaches zero, flushes and commits.
        actionDepth_ = 1;
        EndAction();
    }
    Manager<MainDataManager>::OnDestroy();
}

void MainDataManager::CollectManagers() {
    managerDict.clear();
    engine::World* world = engine::World::Current();
    if (world == nullptr) return;
    for (IDataManager* manager : world->FindObjectsOfType<IDataManager>()) {
        std::string id = manager->GetId();
        for (const Entry& entry : managerDict) {
            // The id is also the preference key, so two managers sharing one would overwrite each
            // other's text.
            if (entry.id == id) throw std::logic_error("saves: two data managers share the id '" + id + "'");
        }
        managerDict.push_back(
            Entry{id, engine::Weak<engine::Component>(dynamic_cast<engine::Component*>(manager)), manager});
    }
}

// The raw manager pointer dangles once its object is destroyed, so the weak component handle is
// asked before the pointer is handed out.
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
        // A bad member "a" of the device-only blob is handed over as "PlayerNotSyncData.a", while
        // the members that are texts still load.
        return OrderedTextMap::ParseKeepingTexts(text, [&](const std::string& id, const std::string& bad) {
            DamagedSave::Keep(key + "." + id, bad, "is not a text");
        });
    } catch (const std::exception& error) {
        DamagedSave::Keep(key, text, error.what());
        return OrderedTextMap();
    }
}

// On false the callers keep the id out of their map, which is how LoadData later sees that a
// manager took no text.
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
    // Stays true even when the blob turns out to be unreadable, so the final write removes the key
    // in that case too.
    bool hadLegacy = engine::Prefs::HasKey(LegacySyncDataKey);
    std::optional<OrderedTextMap> legacy = ReadLegacy();
    ReadNotSyncTexts();
    syncDataDict = OrderedTextMap();
    for (const Entry& entry : managerDict) {
        if (entry.component.Get() == nullptr) continue;
        LoadSynced(entry, legacy ? legacy->Find(entry.id) : nullptr);
    }
    // Entries of the legacy blob that no manager here claims still move to their own keys.
    if (legacy) {
        for (const auto& [id, text] : legacy->Entries()) {
            if (!syncDataDict.Contains(id) &&
                std::none_of(managerDict.begin(), managerDict.end(),
                             [&](const Entry& entry) { return entry.id == id; }))
                syncDataDict.Set(id, text);
        }
    }
    PushNotSynced();
    for (const Entry& entry : managerDict) {
        if (entry.component.Get() == nullptr) continue;
        // Defaults go only to a manager that took neither text, so this has to wait for both
        // passes. With just one part loaded, the manager keeps it and fills the rest in
        // CompleteLoading.
        if (!syncDataDict.Contains(entry.id) && !notSyncDataDict.Contains(entry.id))
            entry.manager->GenerateDefaultData();
    }
    for (IDataManager* manager : LiveManagers())
        manager->CompleteLoading();
    // Runs after the defaults and CompleteLoading so that the write-back includes what they filled
    // in.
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
    // Read even when a legacy text exists, because the write-back will replace it and it must be
    // kept aside first.
    std::optional<std::string> own = ReadStoredText(entry.id);
    if (legacyText != nullptr) {
        std::string legacyKey = std::string(LegacySyncDataKey) + "." + entry.id;
        if (TryPush(entry, true, *legacyText, legacyKey)) {
            syncDataDict.Set(entry.id, *legacyText);
            if (own && *own != *legacyText) DamagedSave::Keep(entry.id, *own, "replaced by the legacy save");
            return;
        }
    }
    // If both texts fail, the id stays out of syncDataDict, and TryPush has handed each text to
    // DamagedSave.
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
        // Erasing the failed text makes the id count as missing when defaults are handed out.
        // Entries without a live manager are skipped above, so they stay in the map and are
        // written back with the blob.
        if (!TryPush(entry, false, text, std::string(NotSyncDataKey) + "." + entry.id))
            notSyncDataDict.Erase(entry.id);
    }
}

void MainDataManager::RefreshTexts() {
    for (const Entry& entry : managerDict) {
        if (entry.component.Get() == nullptr) continue;
        std::string synced = entry.manager->GetData();
        // An empty text adds no new entry but does replace an existing one; otherwise a part that
        // was emptied would keep its old text.
        if (syncDataDict.Contains(entry.id) || !synced.empty()) syncDataDict.Set(entry.id, std::move(synced));
        std::string local = entry.manager->GetNotSyncData();
        if (notSyncDataDict.Contains(entry.id) || !local.empty())
            notSyncDataDict.Set(entry.id, std::move(local));
    }
}

bool MainDataManager::Write(bool deleteLegacy) {
    // Only keys whose text differs from what was last written go out; a key
    // whose write failed still differs, so the next save writes it again.
    std::string notSync = notSyncDataDict.ToJson();
    // Progress is noted in a copy and taken over only when the whole block succeeds. If the second
    // of three changed keys throws, writtenSync_ still has the old texts of all three, and the
    // next save tries them all again.
    OrderedTextMap written = writtenSync_;
    try {
        engine::PrefsBatch batch;  // every key in one durable transaction
        for (const auto& [id, text] : syncDataDict.Entries()) {
            const std::string* before = written.Find(id);
            if (before != nullptr && *before == text) continue;
            SerializeUtility::SetPlayerPrefsValue<std::string>(id, text);
            written.Set(id, text);
        }
        // The device-only parts share one key, so a change in one manager's part rewrites the
        // whole blob.
        if (notSync != writtenNotSync_) SetNotSyncDataPref(notSync);
        if (deleteLegacy) engine::Prefs::DeleteKey(LegacySyncDataKey);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("saves: writing failed (") + error.what() + ")");
        return false;
    }
    writtenSync_ = std::move(written);
    writtenNotSync_ = std::move(notSync);
    return true;
}

// Matches by address, so a manager that CollectManagers did not find marks nothing.
void MainDataManager::MarkDirty(const IDataManager& manager, bool synced) {
    for (Entry& entry : managerDict) {
        if (entry.manager != &manager) continue;
        (synced ? entry.syncDirty : entry.notSyncDirty) = true;
    }
}

void MainDataManager::SaveData() {
    if (!loaded_) return;  // a partial state would overwrite the whole save
    if (actionDepth_ > 0) {
        savePending_ = true;  // written once, when the action ends
        return;
    }
    Flush();
}

// Clearing loaded_ closes both ways to Flush: SaveData returns at once, and the EndAction of an
// action still open, including the one in OnDestroy, skips it and only closes the batch.
void MainDataManager::StopSaving() {
    loaded_ = false;
    savePending_ = false;
}

void MainDataManager::Flush() {
    RefreshMarked();
    Write(false);
    SaveProblemView::ShowStoreProblems();  // a disk that filled up during play
}

// Marks are counted over all managers before any is cleared. With one manager marked as synced,
// only its GetData is called; with no marks, both parts of each live manager are rebuilt.
void MainDataManager::RefreshMarked() {
    bool anyMarked = false;
    for (const Entry& entry : managerDict)
        anyMarked = anyMarked || entry.syncDirty || entry.notSyncDirty;
    for (Entry& entry : managerDict) {
        bool synced = entry.syncDirty || !anyMarked;
        bool local = entry.notSyncDirty || !anyMarked;
        // Cleared before the texts are fetched, so a mark set on this entry while its GetData runs
        // survives for the next save.
        entry.syncDirty = entry.notSyncDirty = false;
        if (entry.component.Get() == nullptr) continue;
        if (synced) {
            std::string text = entry.manager->GetData();
            if (syncDataDict.Contains(entry.id) || !text.empty()) syncDataDict.Set(entry.id, std::move(text));
        }
        if (local) {
            std::string text = entry.manager->GetNotSyncData();
            if (notSyncDataDict.Contains(entry.id) || !text.empty())
                notSyncDataDict.Set(entry.id, std::move(text));
        }
    }
}

// Only the outermost call opens the batch; inner ones just raise the depth. After two nested calls
// the first EndAction lowers it to 1 and returns, and the second commits.
void MainDataManager::BeginAction() {
    if (actionDepth_++ > 0) return;
    savePending_ = false;
    batch_ = std::make_unique<engine::PrefsBatch>();
}

void MainDataManager::EndAction() {
    // At depth 0 the first test ends the call before the decrement, so an unmatched EndAction
    // cannot make the depth negative.
    if (actionDepth_ == 0 || --actionDepth_ > 0) return;
    // Flush has to run while batch_ is still open, so that its writes join the action's
    // transaction.
    if (savePending_ && loaded_) Flush();
    savePending_ = false;
    batch_.reset();  // the commit: one sync for the whole action
}

std::string MainDataManager::NotSyncDataPref() {
    return engine::Prefs::GetString(NotSyncDataKey);
}

// Changes only the store, not notSyncDataDict or writtenNotSync_; Write goes on comparing with the
// blob it last wrote itself.
void MainDataManager::SetNotSyncDataPref(std::string_view text) {
    engine::Prefs::SetString(NotSyncDataKey, text);
}

}  // namespace game
