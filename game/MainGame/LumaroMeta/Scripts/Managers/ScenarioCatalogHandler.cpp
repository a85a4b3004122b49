/*
 * Builds the list of scenarios the content holds and works out which of them are on the device.
 * Build probes the numbers upwards, starts a LoadEntry for each one found, and once their data is
 * stored runs CheckDownloadState, which sets isDownloaded, before it calls back. Routines started
 * together report through a shared counter that the waiting one polls. Later refreshes use the
 * same check, kept to one at a time by checkRoutine, and MarkUnreadable sets a number aside until
 * the catalog version changes.
 */
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/MainGame/AssetManagement/AssetManagerAddressed.h"
#include "game/MainGame/AssetManagement/LoaderAddressed.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"

namespace game {
namespace {

constexpr double kFirstPause = 1.0;  // real seconds before a failed request is asked again
constexpr double kLastPause = 30.0;  // the pause doubles up to this

double NextPause(double pause) {
    // From 1 second the pauses run 2, 4, 8, 16 and then 30, because doubling 16 gives 32, which is
    // over the limit.
    return std::min(pause * 2, kLastPause);
}

}  // namespace

void ScenarioCatalogHandler::BeginCatalogBuild(std::function<void()> onComplete) {
    StartCoroutine(Build(std::move(onComplete)));
}

void ScenarioCatalogHandler::RefreshScenariosDownloadState(std::function<void()> onComplete) {
    // A call made during a check is dropped together with its onComplete, so a caller must not
    // count on being called back.
    if (checkRoutine.Running()) return;
    checkRoutine = StartCoroutine(CheckDownloadState(std::move(onComplete)));
}

engine::Routine ScenarioCatalogHandler::Build(std::function<void()> onComplete) {
    // The numbers up to the first one the content does not hold; a failed
    // probe counts as neither and is asked again.
    double pause = kFirstPause;
    for (int number = 1;;) {
        AssetManagerAddressed* layer = AssetManagerAddressed::Instance();
        std::shared_ptr<AssetOperationHandle> probe =
            layer == nullptr ? nullptr
                             : layer->IsValidAddress(AssetAddress::GenerateScenarioMapAddress(number));
        if (probe != nullptr) {
            engine::WaitUntil answered([probe] { return probe->IsDone; });
            co_await answered;
        }
        if (probe == nullptr || !probe->operationException.empty()) {
            engine::WaitRealSeconds later(pause);
            co_await later;
            pause = NextPause(pause);
            continue;
        }
        pause = kFirstPause;
        // The first missing number ends the list: with 1, 2, 3 and 5 in the content, the catalog
        // holds three and 5 is never probed.
        if (!probe->IsValidAddress) break;
        // The empty entry reserves the number, so the LoadEntry routines started below only fill
        // existing keys and do not add to the map while it is being walked.
        scenarios[number] = nullptr;
        ++number;
    }
    // Every entry at once.
    auto loaded = std::make_shared<int>(0);
    for (const auto& [number, entry] : scenarios)
        StartCoroutine(LoadEntry(number, loaded));
    // An empty catalog passes at once, as 0 equals 0, and the callback still runs. One entry that
    // keeps failing holds the build here, since LoadEntry tries again without limit.
    engine::WaitUntil allLoaded([this, loaded] { return *loaded == TotalScenariosAvailable(); });
    if (*loaded != TotalScenariosAvailable()) co_await allLoaded;
    engine::Log::Info("All SCENARIOASSET DATA LOADED -> " + std::to_string(*loaded));
    // The build's own check is kept as the running one, so a refresh asked meanwhile is ignored.
    auto checked = std::make_shared<bool>(false);
    checkRoutine = StartCoroutine(CheckDownloadState([checked] { *checked = true; }));
    engine::WaitUntil done([checked] { return *checked; });
    if (!*checked) co_await done;
    if (onComplete) onComplete();
}

engine::Routine ScenarioCatalogHandler::LoadEntry(int scenarioIndex, std::shared_ptr<int> loaded) {
    double pause = kFirstPause;
    for (;;) {
        LoaderAddressed* loader = LoaderAddressed::Instance();
        std::shared_ptr<LoadOperationHandle<ScenarioAssetDataSO>> handle =
            loader == nullptr ? nullptr
                              : loader->LoadAsset<ScenarioAssetDataSO>(
                                    AssetAddress::GenerateScenarioMapAddress(scenarioIndex));
        if (handle != nullptr) {
            engine::WaitUntil done([handle] { return handle->IsDone; });
            co_await done;
            if (handle->exception.empty() && handle->data() != nullptr) {
                // The entry is kept for the whole game; the handle keeps its pack loaded.
                entryHandles_.push_back(handle);
                // Stored before the counter goes up, so that when the count is full Build finds no
                // empty entries.
                scenarios[scenarioIndex] = handle->data();
                ++*loaded;
                co_return;
            }
            loader->Unload(*handle);
        }
        engine::WaitRealSeconds later(pause);
        co_await later;
        pause = NextPause(pause);
    }
}

engine::Routine ScenarioCatalogHandler::CheckDownloadState(std::function<void()> onComplete) {
    const int size = TotalScenariosAvailable();
    auto checked = std::make_shared<int>(0);
    for (const auto& [number, entry] : scenarios)
        StartCoroutine(CheckScenario(entry, checked));
    engine::WaitUntil all([checked, size] { return *checked >= size; });
    if (*checked < size) co_await all;
    // Cleared before the callback, so that a refresh asked from inside it is not ignored as one
    // already running.
    checkRoutine = {};
    if (onComplete) onComplete();
}

engine::Routine ScenarioCatalogHandler::CheckScenario(std::shared_ptr<const ScenarioAssetDataSO> entry,
                                                      std::shared_ptr<int> checked) {
    if (entry == nullptr) {
        // An empty entry still counts, or the check would wait for a total it could not reach.
        ++*checked;
        co_return;
    }
    AssetManagerAddressed* layer = AssetManagerAddressed::Instance();
    std::vector<std::shared_ptr<AssetOperationHandle>> sizes;
    for (const std::string& address : entry->AssetAddresses())
        if (layer != nullptr) sizes.push_back(layer->IsAssetDownloaded(AssetAddress(address)));
    engine::WaitUntil answered([sizes] {
        return std::all_of(sizes.begin(), sizes.end(), [](const auto& size) { return size->IsDone; });
    });
    if (!std::all_of(sizes.begin(), sizes.end(), [](const auto& size) { return size->IsDone; }))
        co_await answered;
    // A size that could not be read counts as something to fetch: taking such a
    // scenario as on the device would load packs that are not there.
    bool pending = layer == nullptr && !entry->AssetAddresses().empty();
    for (const std::shared_ptr<AssetOperationHandle>& size : sizes)
        if (size->pendingDownloadSize > 0 || !size->operationException.empty()) pending = true;
    entry->isDownloaded = !pending;
    ++*checked;
}

std::shared_ptr<const ScenarioAssetDataSO> ScenarioCatalogHandler::GetScenarioData(int scenarioIndex,
                                                                                   bool zeroBased) const {
    // A zero-based 0 means scenario 1.
    if (zeroBased) --scenarioIndex;
    auto found = scenarios.find(scenarioIndex);
    if (found == scenarios.end() || found->second == nullptr)
        throw std::out_of_range(
            "You are trying to load a scenario which is not available yet, i.e. not developed,Make sure to "
            "check "
            "for 'Available' Scenario, not downloaded which is : " +
            std::to_string(scenarioIndex));
    return found->second;
}

std::shared_ptr<const ScenarioAssetDataSO> ScenarioCatalogHandler::GetLocallyAvailableScenarioData() const {
    for (auto entry = scenarios.rbegin(); entry != scenarios.rend(); ++entry)
        if (entry->second != nullptr && entry->second->isDownloaded) return entry->second;
    throw std::logic_error(
        "No scenario data in downloaded state, either all are remote or catalog built with errors.");
}

void ScenarioCatalogHandler::MarkUnreadable(int scenarioIndex) {
    // A number already marked has its watch in place, so a second one is not added.
    if (!unreadable_.insert(scenarioIndex).second) return;
    const int version = AssetManagerAddressed::CatalogVersion();
    AssetManagerAddressed::WhenContentServerRead(
        [weak = engine::Weak<ScenarioCatalogHandler>(this), scenarioIndex, version](bool) {
            ScenarioCatalogHandler* catalog = weak.Get();
            // The version is compared with the one at marking: if it is unchanged, the same
            // content would fail again and the mark stays.
            if (catalog == nullptr || AssetManagerAddressed::CatalogVersion() == version) return;
            // This has to come before the offer, which turns away unreadable numbers. The offer
            // waits for the refresh because it reads isDownloaded.
            catalog->TakeBack(scenarioIndex);
            engine::Log::Info("Scenario " + std::to_string(scenarioIndex) +
                              ": the content changed; it is tried again");
            catalog->RefreshScenariosDownloadState([] {
                if (LumaroManager* manager = LumaroManager::Instance()) manager->OfferPlayersOwnScenario();
            });
        });
}

// Looks strictly below the given number and gives 0 when nothing fits. From 5, with 4 marked
// unreadable, 3 not downloaded and 2 in order, the answer is 2.
int ScenarioCatalogHandler::ReadableBelow(int scenarioIndex) const {
    for (int number = scenarioIndex - 1; number >= 1; --number) {
        auto found = scenarios.find(number);
        if (found != scenarios.end() && found->second != nullptr && found->second->isDownloaded &&
            !IsUnreadable(number))
            return number;
    }
    return 0;
}

}  // namespace game
