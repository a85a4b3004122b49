#pragma once
#include <map>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioAssetDataSO.h"

namespace game {

/// The scenarios the content offers, by number (1-based, ascending), each
/// with its catalog entry; the story manager, the downloader and the
/// next-scenario step read it. Owned by the story manager's object for the
/// whole game. Entries are shared with the downloader's queue; only their
/// isDownloaded flags change once the catalog is built.
class ScenarioCatalogHandler final : public engine::Behaviour {
public:
    std::map<int, std::shared_ptr<const ScenarioAssetDataSO>> scenarios;

    int TotalScenariosAvailable() const { return static_cast<int>(scenarios.size()); }
    /// The entry of a number; a number outside the catalog throws std::out_of_range.
    /// With zeroBased the number is lowered by one first.
    std::shared_ptr<const ScenarioAssetDataSO> GetScenarioData(int scenarioIndex,
                                                               bool zeroBased = false) const;
    /// Whether the catalog holds the number.
    bool HasScenario(int scenarioIndex) const { return scenarios.count(scenarioIndex) != 0; }
    /// The highest-numbered entry on the device; throws std::logic_error when none is.
    std::shared_ptr<const ScenarioAssetDataSO> GetLocallyAvailableScenarioData() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioCatalogHandler>(*this);
    }
};

}  // namespace game
