/*
 * Reads the event's asset and refuses it at load if a field would break the race later. Load
 * checks the schedule, then hands each race to CheckRace, which hands each bot to CheckBot. The
 * first bad field throws with its full path, such as
 * raceDataList[1].foodTruckBotDataList[0].botID, so an asset that is returned has passed every
 * check. GetRaceDataByRaceIndex then serves the races by position.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventSO.h"

#include <set>
#include <string>

#include "engine/content/ContentError.h"

namespace game {
namespace {

// Checks one bot's id and timetable. An empty timetable passes.
void CheckBot(const std::string& name, const std::string& where, const FoodTruckBotData& bot) {
    const int id = static_cast<int>(bot.botID);
    if (id < static_cast<int>(PlayerID::Bot1) || id > static_cast<int>(PlayerID::Bot4))
        throw engine::ContentError(name, where + ".botID", "must be a bot, 1 to 4");
    // Starting at -1 lets the first step be at second 0 but refuses a negative time. Times must
    // rise strictly: 0, 60, 90 passes, 0, 60, 60 fails at the third step.
    int previous = -1;
    for (std::size_t k = 0; k < bot.botBehaviour.size(); ++k) {
        const BotBehaviour& step = bot.botBehaviour[k];
        const std::string at = where + ".botBehaviour[" + std::to_string(k) + "]";
        if (step.updateTimeInSec <= previous)
            throw engine::ContentError(name, at + ".updateTimeInSec", "must rise from the step before");
        // Equal bounds are allowed and fix the expected score to one value.
        if (step.minExpectedScore < 0 || step.maxExpectedScore < step.minExpectedScore)
            throw engine::ContentError(name, at + ".maxExpectedScore", "must not be below minExpectedScore");
        previous = step.updateTimeInSec;
    }
}

void CheckRace(const std::string& name, const std::string& where, const RaceData& race) {
    if (race.raceGoal <= 0) throw engine::ContentError(name, where + ".raceGoal", "must be above 0");
    // The first three finishers are paid, so each of those ranks needs a list with at least one
    // reward; a missing list and an empty one are refused alike.
    for (int rank = 1; rank <= 3; ++rank) {
        const std::vector<RewardData>* rewards = race.GetRewardsByRank(rank);
        if (rewards == nullptr || rewards->empty())
            throw engine::ContentError(name, where + ".raceRewardDataList",
                                       "has no rewards for rank " + std::to_string(rank));
    }
    const std::size_t bots = race.foodTruckBotDataList.size();
    if (bots < 1 || bots > 4)
        throw engine::ContentError(name, where + ".foodTruckBotDataList", "must hold one to four bots");
    // Racers are looked up by their id, so two bots with one id in a race could not be told apart.
    // The same id may return in another race, as the set is new for each.
    std::set<PlayerID> seen;
    for (std::size_t b = 0; b < bots; ++b) {
        const FoodTruckBotData& bot = race.foodTruckBotDataList[b];
        const std::string at = where + ".foodTruckBotDataList[" + std::to_string(b) + "]";
        CheckBot(name, at, bot);
        if (!seen.insert(bot.botID).second)
            throw engine::ContentError(name, at + ".botID", "is a second bot of that id in the race");
    }
}

}  // namespace

// An index past the end is a normal answer of nullptr, so callers must test it. The pointer refers
// into raceDataList and is valid only while that list is unchanged.
const RaceData* FoodTruckEventSO::GetRaceDataByRaceIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(raceDataList.size())) return nullptr;
    return &raceDataList[static_cast<std::size_t>(index)];
}

FoodTruckEventSO FoodTruckEventSO::Load(const engine::ContentFile& file) {
    FoodTruckEventSO asset = file.Read<FoodTruckEventSO>();
    const std::string name = file.Name();
    // Compared as a number because a value read from the file can lie outside the enum's named
    // days.
    const int day = static_cast<int>(asset.eventActivateData.startDay);
    if (day < 0 || day > 6)
        throw engine::ContentError(name, "eventActivateData.startDay", "must be 0 (Sunday) to 6");
    if (asset.announcementHour < 0)
        throw engine::ContentError(name, "announcementHour", "must not be below 0");
    // A key missing from the file keeps its default, so an absent list arrives here as an empty
    // one and is refused too.
    if (asset.raceDataList.empty()) throw engine::ContentError(name, "raceDataList", "is empty");
    for (std::size_t i = 0; i < asset.raceDataList.size(); ++i)
        CheckRace(name, "raceDataList[" + std::to_string(i) + "]", asset.raceDataList[i]);
    return asset;
}

}  // namespace game
