#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"

#include <stdexcept>
#include <string>

namespace game {

std::shared_ptr<const ScenarioAssetDataSO> ScenarioCatalogHandler::GetScenarioData(int scenarioIndex,
                                                                                   bool zeroBased) const {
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

}  // namespace game
