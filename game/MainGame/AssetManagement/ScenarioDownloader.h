#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioAssetDataSO.h"

namespace game {

/// Fetches whole scenarios onto the device, one at a time, address by
/// address, from a queue whose head is the download in progress. A failed
/// address is asked for again until it arrives. Views follow the downloads
/// through three listener lists. Owned by the story manager's object for the
/// whole game; the queue is not saved.
class ScenarioDownloader final : public engine::Behaviour {
public:
    using Entry = std::shared_ptr<const ScenarioAssetDataSO>;
    using EntryListener = std::shared_ptr<std::function<void(const Entry&)>>;
    using ProgressListener = std::shared_ptr<std::function<void(float)>>;

    float ScenarioDownloadPercentComplete = 0;  // 0..1 of the active download
    std::vector<ProgressListener> OnScenarioDownloadProgress;
    std::vector<EntryListener> OnScenarioDownloadBegin;
    std::vector<EntryListener> OnScenarioDownloadCompleted;
    std::vector<Entry> downloadQueue;  // the head is being downloaded
    Entry currentActiveDownload;
    engine::RoutineHandle downloadRoutine;

    /// Queues the entry unless it is queued already; first in line (halting the
    /// running download, which keeps its place) when highestPriority.
    void DownloadScenario(const Entry& entry, bool highestPriority = false);
    /// Stops the running download; the entry stays queued and starts again
    /// from its first address when the queue reaches it.
    void ForceHaltCurrentDownload();
    bool IsScenarioBeingDownloaded(const Entry& entry) const {
        return entry != nullptr && entry == currentActiveDownload;
    }
    bool IsScenarioInQueue(const Entry& entry) const;

    // Each adds a listener unless present, or removes it when present.
    // Listeners are kept by their shared function, so one may remove itself
    // while it is being called.
    void AddDownloadListener(const ProgressListener& listener);
    void RemoveDownloadListener(const ProgressListener& listener);
    void AddDownloadBeginListener(const EntryListener& listener);
    void RemoveDownloadBeginListener(const EntryListener& listener);
    void AddDownloadCompletedListener(const EntryListener& listener);
    void RemoveDownloadCompletedListener(const EntryListener& listener);

    /// Marks the entry downloaded and takes it out of the queue; then closes
    /// the back stack and tells every completed listener registered when the
    /// news goes out. On the board the news waits for the player: the
    /// download-complete popup's button leaves the board and sends it.
    void CompleteDownload(const Entry& entry);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioDownloader>(*this);
    }

private:
    engine::Routine DownloadQueue();
    void ReportProgress(float progress);
    void AnnounceDownload(const Entry& entry);
};

}  // namespace game
