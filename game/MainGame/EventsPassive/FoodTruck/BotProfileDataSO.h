#pragma once
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/EventsPassive/FoodTruck/RaceData.h"

namespace game {

/// The names and pictures a Food Truck race hands its bots, read from
/// content/Events/BotProfileDataSO.json. Picture 0 is the player's own and
/// never goes to a bot. Shared by the handler and the race view for the run.
struct BotProfileDataSO {
    static constexpr const char* kContentFile = "Events/BotProfileDataSO";

    std::vector<std::string> botNames;   // at least as many as a race has bots
    std::vector<std::string> botImages;  // sprite ids; at least one more than a race has bots

    /// Throws engine::ContentError naming the asset and the field.
    static BotProfileDataSO Load(const engine::ContentFile& file);
    /// Throws engine::ContentError (naming asset) when a race has more bots
    /// than there are names, or than pictures besides the player's.
    void CheckRaces(const std::string& asset, const std::vector<RaceData>& races) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BotProfileDataSO, botNames, botImages)

}  // namespace game
