#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Counts the energy spawns of every item category and, on every N-th one,
/// hands out a special item in place of the source's own choice. A manager
/// of the board (one exists whenever energy sources do); its counters are
/// saved under "SpecialItemSpawnFeederByEnergy" after every count and last
/// across board entries and runs.
class SpecialItemSpawnFeederByEnergy final : public Manager<SpecialItemSpawnFeederByEnergy> {
public:
    static constexpr const char* PREFS_KEY = "SpecialItemSpawnFeederByEnergy";

    struct SpecialItemSpawnData {
        int requiredEnergyCount = 1;  // at least 1
        ComponentId itemId;           // the special item
    };
    struct CategoryData {
        ComponentId categoryId;
        std::vector<SpecialItemSpawnData> specialItemSpawnDatas;
        int noEnergySpend = 0;  // energy spawns counted for this category
    };

    std::vector<CategoryData> categoryDatas;  // set by the board builder from content
    std::string prefsKey = PREFS_KEY;

    /// Restores the saved counters of the configured categories; a missing or
    /// unreadable text (logged) keeps the configured values. Runs when the
    /// feeder wakes, before the first energy spawn.
    void Init();
    /// Counts one energy spawn of the category and answers its special item on
    /// the spawns that call for one. Saves the counters in any case.
    std::optional<std::string> GetSpecialItem(const std::string& categoryId);
    void SaveData() const;

    /// The configured categories from content; throws engine::ContentError
    /// for a requiredEnergyCount below 1 or an empty item id.
    static std::vector<CategoryData> LoadCategories(const engine::json::Value& json,
                                                    const std::string& asset);

protected:
    void Awake() override;  // Init, before any source can spawn

private:
    std::string itemId;  // the last answer, empty for none
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpecialItemSpawnFeederByEnergy::SpecialItemSpawnData,
                                                requiredEnergyCount, itemId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpecialItemSpawnFeederByEnergy::CategoryData, categoryId,
                                                specialItemSpawnDatas, noEnergySpend)

}  // namespace game
