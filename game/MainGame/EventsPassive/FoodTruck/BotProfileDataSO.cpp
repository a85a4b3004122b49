/*
 * Reads the bots' names and pictures and rejects content that cannot fill a race, naming the asset
 * and the field in the error. Load checks the file by itself, while CheckRaces compares it with
 * the races and so needs both loaded.
 */
#include "game/MainGame/EventsPassive/FoodTruck/BotProfileDataSO.h"

#include "engine/content/ContentError.h"

namespace game {

BotProfileDataSO BotProfileDataSO::Load(const engine::ContentFile& file) {
    BotProfileDataSO asset = file.Read<BotProfileDataSO>();
    if (asset.botImages.empty())
        throw engine::ContentError(file.Name(), "botImages", "has no player picture");
    for (std::size_t i = 0; i < asset.botNames.size(); ++i)
        if (asset.botNames[i].empty())
            throw engine::ContentError(file.Name(), "botNames[" + std::to_string(i) + "]", "is empty");
    return asset;
}

void BotProfileDataSO::CheckRaces(const std::string& asset, const std::vector<RaceData>& races) const {
    // The largest race sets the need. Races of 3 and 5 bots give 5, so five names are enough but
    // six pictures are required, one being the player's. With no races it stays 0.
    std::size_t most = 0;
    for (const RaceData& race : races)
        most = std::max(most, race.foodTruckBotDataList.size());
    if (botNames.size() < most)
        throw engine::ContentError(asset, "botNames",
                                   "has fewer names than a race has bots (" + std::to_string(most) + ")");
    if (botImages.size() < most + 1)
        throw engine::ContentError(
            asset, "botImages",
            "needs the player's picture and one per bot (" + std::to_string(most + 1) + ")");
}

}  // namespace game
