/*
 * Downloads queued scenarios one after another in a single coroutine and tells listeners when one
 * begins, advances and completes. DownloadScenario fills the queue and starts DownloadQueue unless
 * it is running; that loop takes the head, fetches its addresses in order and hands it to
 * CompleteDownload, which removes it so that the next entry becomes the head. A halt leaves the
 * queue as it is, and the next DownloadScenario call sets it going again.
 */
#include "game/MainGame/AssetManagement/ScenarioDownloader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/MainGame/AssetManagement/DownloaderAddressed.h"
#include "game/MainGame/LumaroMeta/Scripts/DownloadCompleteView.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {
namespace {

constexpr double kFirstPause = 1.0;  // real seconds before a failed address is asked again
constexpr double kLastPause = 30.0;  // the pause doubles up to this

// Listeners are compared by pointer, so two shared functions that do the same thing count as two.
template <class L>
void AddOnce(std::vector<L>& list, const L& listener) {
    if (listener != nullptr && std::find(list.begin(), list.end(), listener) == list.end())
        list.push_back(listener);
}

template <class L>
void RemoveIfPresent(std::vector<L>& list, const L& listener) {
    auto found = std::find(list.begin(), list.end(), listener);
    if (found != list.end()) list.erase(found);
}

// Walks the listeners registered when the pass begins: one that removes
// itself must not make the next one miss the news.
template <class L, class A>
void CallEach(const std::vector<L>& list, const A& argument) {
    // A listener removed by an earlier one in the same pass is still called this once; one added
    // during the pass waits for the next.
    const std::vector<L> registered = list;
    for (const L& listener : registered)
        if (listener != nullptr && *listener) (*listener)(argument);
}

}  // namespace

void ScenarioDownloader::DownloadScenario(const Entry& entry, bool highestPriority) {
    if (entry == nullptr) return;
    if (highestPriority) {
        // Halting first keeps to one DownloadQueue at a time; the last line of this method then
        // starts a fresh one from the head of the queue.
        if (downloadRoutine.Running()) ForceHaltCurrentDownload();
        if (!IsScenarioInQueue(entry)) downloadQueue.insert(downloadQueue.begin(), entry);
    } else if (!IsScenarioInQueue(entry)) {
        downloadQueue.push_back(entry);
    }
    if (!downloadRoutine.Running()) downloadRoutine = StartCoroutine(DownloadQueue());
}

void ScenarioDownloader::ForceHaltCurrentDownload() {
    StopAllCoroutines();
    // An empty handle reads as not running, which lets DownloadScenario start a new routine.
    downloadRoutine = {};
    currentActiveDownload = nullptr;
    ScenarioDownloadPercentComplete = 0;
}

bool ScenarioDownloader::IsScenarioInQueue(const Entry& entry) const {
    return std::find(downloadQueue.begin(), downloadQueue.end(), entry) != downloadQueue.end();
}

void ScenarioDownloader::AddDownloadListener(const ProgressListener& listener) {
    AddOnce(OnScenarioDownloadProgress, listener);
}
void ScenarioDownloader::RemoveDownloadListener(const ProgressListener& listener) {
    RemoveIfPresent(OnScenarioDownloadProgress, listener);
}
void ScenarioDownloader::AddDownloadBeginListener(const EntryListener& listener) {
    AddOnce(OnScenarioDownloadBegin, listener);
}
void ScenarioDownloader::RemoveDownloadBeginListener(const EntryListener& listener) {
    RemoveIfPresent(OnScenarioDownloadBegin, listener);
}
void ScenarioDownloader::AddDownloadCompletedListener(const EntryListener& listener) {
    AddOnce(OnScenarioDownloadCompleted, listener);
}
void ScenarioDownloader::RemoveDownloadCompletedListener(const EntryListener& listener) {
    RemoveIfPresent(OnScenarioDownloadCompleted, listener);
}

void ScenarioDownloader::ReportProgress(float progress) {
    ScenarioDownloadPercentComplete = progress;
    CallEach(OnScenarioDownloadProgress, progress);
}

void ScenarioDownloader::CompleteDownload(const Entry& entry) {
    if (entry == nullptr) return;
    entry->isDownloaded = true;
    RemoveIfPresent(downloadQueue, entry);
    // The check matters because this method is public and may be given an entry other than the
    // active one.
    if (currentActiveDownload == entry) currentActiveDownload = nullptr;
    engine::Log::Info("Downloaded Scenario " + std::to_string(entry->scenarioIndex) + ":" +
                      entry->scenarioName);
    DownloadCompleteView* popup = GameplayUIManager::GetView<DownloadCompleteView>();
    if (!GameManager::IsCoreGameplayActive() || popup == nullptr) {
        AnnounceDownload(entry);
        return;
    }
    // On the board the news waits for the player, who leaves the board to take it up.
    popup->SetView([self = engine::Weak<ScenarioDownloader>(this), entry] {
        auto announce = [self, entry] {
            if (GameManager* game = GameManager::Instance()) game->DestroyCurrentBoard();
            if (ScenarioDownloader* downloader = self.Get()) downloader->AnnounceDownload(entry);
        };
        // The way home behind the transition, so the home and its buttons come back with the story.
        if (GameManager* game = GameManager::Instance())
            game->StartMetaGameplay(false, announce);
        else
            announce();
    });
}

void ScenarioDownloader::AnnounceDownload(const Entry& entry) {
    // The stack is closed before the listeners run, so that a view opened by a listener is not
    // closed again here.
    if (StackHandler* stack = StackHandler::Instance()) stack->CloseStackItems();
    CallEach(OnScenarioDownloadCompleted, entry);
}

engine::Routine ScenarioDownloader::DownloadQueue() {
    while (!downloadQueue.empty()) {
        // A copy rather than a reference, because the queue can change while this routine is
        // suspended and CompleteDownload erases the entry from it.
        Entry entry = downloadQueue.front();
        ScenarioDownloadPercentComplete = 0;
        currentActiveDownload = entry;
        CallEach(OnScenarioDownloadBegin, entry);
        const std::vector<std::string>& keys = entry->AssetAddresses();
        // With 4 addresses the step is 0.25 and the reports are 0, 0.25, 0.5 and 0.75, each made
        // before its address is fetched; the end is told by the completed listeners, not by a
        // report of 1. An entry without addresses skips the loop and completes at once.
        const float step = keys.empty() ? 0.0f : 1.0f / static_cast<float>(keys.size());
        std::size_t position = 0;
        double pause = kFirstPause;
        while (position < keys.size()) {
            ReportProgress(step * static_cast<float>(position));
            DownloaderAddressed* downloader = DownloaderAddressed::Instance();
            if (downloader == nullptr) {
                engine::Log::Error("Downloading " + keys[position] + ": no asset downloader");
                // The position stays put, so the same address is tried next frame; without this
                // wait the loop would never hand control back.
                co_await engine::NextFrame();
                continue;
            }
            std::shared_ptr<DownloadOperationHandle> handle =
                downloader->DownloadAsset(AssetAddress(keys[position]));
            engine::Log::Info("Downloading " + keys[position]);
            engine::WaitUntil done([handle] { return handle->IsDone; });
            co_await done;
            engine::Log::Info("Downloading Complete" + keys[position]);
            if (handle->exception.empty()) {
                ++position;
                pause = kFirstPause;
                continue;
            }
            // The same address again, after a pause that spares an unreachable server.
            engine::Log::Warning("Downloading " + keys[position] + " failed: " + handle->exception);
            engine::WaitRealSeconds later(pause);
            co_await later;
            // Failures in a row wait 1, 2, 4, 8, 16 and then 30 seconds, as 32 is cut to
            // kLastPause; one success sets the pause back to 1.
            pause = std::min(pause * 2, kLastPause);
        }
        CompleteDownload(entry);
    }
    downloadRoutine = {};
    engine::Log::Warning("All downloads finished");
}

}  // namespace game
