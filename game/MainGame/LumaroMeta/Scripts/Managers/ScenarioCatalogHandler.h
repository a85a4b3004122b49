#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/MainGame/AssetManagement/LoadOperationHandle.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioAssetDataSO.h"

namespace game {

/// The scenarios the content offers, by number (1-based, ascending), each
/// with its catalog entry; the story manager, the downloader and the
/// next-scenario step read it. Built once at start-up by probing "scenario1",
/// "scenario2", ... up to the first address the content lacks, then loading
/// every entry and checking which are on the device. Owned by the story
/// manager's object for the whole game. Entries are shared with the
/// downloader's queue; only their isDownloaded flags change once built.
/// Failed probes and loads are asked again, after a pause of 1 s doubling to
/// 30 s, without limit.
class ScenarioCatalogHandler final : public engine::Behaviour {
public:
    std::map<int, std::shared_ptr<const ScenarioAssetDataSO>> scenarios;
    engine::RoutineHandle checkRoutine;  // the download-state check in progress

    /// Builds the catalog, then calls onComplete.
    void BeginCatalogBuild(std::function<void()> onComplete);
    void BuildCatalog(std::function<void()> onComplete) { BeginCatalogBuild(std::move(onComplete)); }
    /// Checks again which scenarios are on the device, unless a check runs.
    void RefreshScenariosDownloadState(std::function<void()> onComplete = {});

    int TotalScenariosAvailable() const { return static_cast<int>(scenarios.size()); }
    /// The entry of a number; a number outside the catalog throws std::out_of_range.
    /// With zeroBased the number is lowered by one first.
    std::shared_ptr<const ScenarioAssetDataSO> GetScenarioData(int scenarioIndex,
                                                               bool zeroBased = false) const;
    /// Whether the catalog holds the number.
    bool HasScenario(int scenarioIndex) const { return scenarios.count(scenarioIndex) != 0; }
    /// Leaves out a scenario whose content does not read, until the content
    /// server hands over another catalog: loads fall back below it and the
    /// episode list shows it unavailable. Then the download state is checked
    /// again and the story manager offers the player's own scenario anew.
    void MarkUnreadable(int scenarioIndex);
    bool IsUnreadable(int scenarioIndex) const { return unreadable_.count(scenarioIndex) != 0; }
    /// Tries a scenario again: its content changed under it.
    void TakeBack(int scenarioIndex) { unreadable_.erase(scenarioIndex); }
    /// The highest scenario below the number that is on the device and reads; 0 when none.
    int ReadableBelow(int scenarioIndex) const;
    /// The highest-numbered entry on the device; throws std::logic_error when none is.
    std::shared_ptr<const ScenarioAssetDataSO> GetLocallyAvailableScenarioData() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioCatalogHandler>(*this);
    }

private:
    engine::Routine Build(std::function<void()> onComplete);
    engine::Routine CheckDownloadState(std::function<void()> onComplete);
    engine::Routine LoadEntry(int scenarioIndex, std::shared_ptr<int> loaded);
    engine::Routine CheckScenario(std::shared_ptr<const ScenarioAssetDataSO> entry,
                                  std::shared_ptr<int> checked);

    std::vector<std::shared_ptr<LoadOperationHandleBase>> entryHandles_;
    std::set<int>
        unreadable_;  // scenarios left out until the content changes  // keep the entries' packs loaded
};

}  // namespace game
