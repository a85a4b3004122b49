/*
 * Holds the lookups that a running game makes on its data asset, and the checks that refuse bad
 * content before a game can use it. Load reads the asset and validates it before handing it back,
 * so a broken rule surfaces as a ContentError instead of as odd behaviour in the middle of a game.
 * The round checks run first, then the default reward table and each candidate table are measured
 * against the plate counts of those rounds. The lookups return pointers and references into the
 * asset itself, so they stay good only while the asset lives and its lists are left alone.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateDataSO.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/math/Random.h"

namespace game {

int HotPlateDataSO::LargestPlateCount() const {
    int largest = 0;
    for (const HotPlateRoundData& round : hotPlateRoundDataList)
        largest = std::max(largest, round.plateCount);
    return largest;
}

// Matches on RoundNumber, not on the position in the list, so the entries may be stored in a
// different order. A number past the last round gives null, which callers have to test for.
const HotPlateRoundData* HotPlateDataSO::GetHotPlateRoundData(int round) const {
    for (const HotPlateRoundData& entry : hotPlateRoundDataList)
        if (entry.RoundNumber == round) return &entry;
    return nullptr;
}

// The order of the candidates is their priority: when two conditions pass at once, the earlier
// table wins and the later one is not looked at.
const HotPlateRewardSetDataSO& HotPlateDataSO::GetCurrantEventGoalData() const {
    for (const HotPlateRewardSetDataSO& table : _hotPlateRewardSetDataSOs)
        if (table.IsConditionPassed()) return table;
    return _defaultRewardDataSO;
}

// The upper bound of Range is exclusive, hence the + 1: a range of 3 to 5 calls Range(3, 6) and
// can give 3, 4 or 5.
int HotPlateDataSO::GetRandomFishCount() const {
    return engine::Random::Range(minFishCount, maxFishCount + 1);
}

HotPlateDataSO HotPlateDataSO::Load(const engine::ContentFile& file) {
    HotPlateDataSO asset = file.Read<HotPlateDataSO>();
    asset.Validate(file.Name());
    return asset;
}

namespace {

// Checks that a table has enough reward sets to cover the plates. A jackpot round needs one set
// for each plate; an ordinary round needs one fewer, because one plate holds the fish. With 4
// plates that is 4 jackpot sets or 3 normal sets.
void ValidateTable(const HotPlateDataSO& data, const HotPlateRewardSetDataSO& table, const std::string& asset,
                   const std::string& where) {
    table.Validate(asset, where);
    for (const HotPlateRoundData& round : data.hotPlateRoundDataList) {
        const std::string name = "round " + std::to_string(round.RoundNumber);
        const int plates = round.plateCount;
        if (round.hotPlateRoundType == HotPlateRoundType::Jackpot &&
            static_cast<int>(table.jackpotPlateRewardSetList.size()) < plates)
            throw engine::ContentError(asset, where + ".jackpotPlateRewardSetList",
                                       "has fewer sets than the plates of " + name);
        if ((round.hotPlateRoundType == HotPlateRoundType::Normal ||
             round.hotPlateRoundType == HotPlateRoundType::Safe) &&
            static_cast<int>(table.normalPlateRewardSetList.size()) < plates - 1)
            throw engine::ContentError(asset, where + ".normalPlateRewardSetList",
                                       "has fewer sets than the plates of " + name + " less one");
    }
}

}  // namespace

void HotPlateDataSO::Validate(const std::string& asset) const {
    if (hotplateDayResetHour < 0 || hotplateDayResetHour > 23)
        throw engine::ContentError(asset, "hotplateDayResetHour", "must be an hour from 0 to 23");
    if (replayTicketPrice < 0) throw engine::ContentError(asset, "replayTicketPrice", "is below 0");
    if (replayGemPrice < 0) throw engine::ContentError(asset, "replayGemPrice", "is below 0");
    if (numberOfSafeRoundsWhenPurchasedUsingTicket < 0)
        throw engine::ContentError(asset, "numberOfSafeRoundsWhenPurchasedUsingTicket", "is below 0");
    if (numberOfSafeRoundsWhenPurchasedUsingGem < 0)
        throw engine::ContentError(asset, "numberOfSafeRoundsWhenPurchasedUsingGem", "is below 0");
    // Equal bounds are allowed and simply make the starting counter fixed.
    if (minFishCount > maxFishCount)
        throw engine::ContentError(asset, "minFishCount", "is above maxFishCount");
    // The revive price falls back to the last entry of this list, so there has to be at least one.
    if (gemRevivePriceList.empty()) throw engine::ContentError(asset, "gemRevivePriceList", "is empty");
    for (std::size_t i = 0; i < gemRevivePriceList.size(); ++i)
        if (gemRevivePriceList[i] < 0)
            throw engine::ContentError(asset, "gemRevivePriceList[" + std::to_string(i) + "]", "is below 0");
    if (hotPlateRoundDataList.empty()) throw engine::ContentError(asset, "hotPlateRoundDataList", "is empty");
    // The list has as many entries as there are rounds, so finding each number from 1 to the count
    // also rules out duplicates: entries numbered 1, 2, 2 fail here because round 3 is missing.
    for (int round = 1; round <= RoundCount(); ++round)
        if (GetHotPlateRoundData(round) == nullptr)
            throw engine::ContentError(asset, "hotPlateRoundDataList",
                                       "has no entry for round " + std::to_string(round));
    for (std::size_t i = 0; i < hotPlateRoundDataList.size(); ++i) {
        const HotPlateRoundData& round = hotPlateRoundDataList[i];
        const std::string where = "hotPlateRoundDataList[" + std::to_string(i) + "]";
        if (round.RoundNumber < 1 || round.RoundNumber > RoundCount())
            throw engine::ContentError(asset, where + ".RoundNumber", "is outside 1 to the round count");
        // The chance is compared with a whole number from 0 to 99, so 0 never gives a fish by
        // chance and 100 does so on each roll.
        if (round.fishProbability < 0.0f || round.fishProbability > 100.0f)
            throw engine::ContentError(asset, where + ".fishProbability", "must be a percent from 0 to 100");
        const bool ordinary = round.hotPlateRoundType == HotPlateRoundType::Normal ||
                              round.hotPlateRoundType == HotPlateRoundType::Safe;
        if (round.hotPlateRoundType == HotPlateRoundType::Final && round.plateCount != 1)
            throw engine::ContentError(asset, where + ".plateCount", "must be 1 in the final round");
        // An ordinary round always shows the fish under one plate: it needs another beside it.
        if (ordinary && round.plateCount < 2)
            throw engine::ContentError(asset, where + ".plateCount", "must be at least 2");
        if (round.plateCount < 1)
            throw engine::ContentError(asset, where + ".plateCount", "must be at least 1");
    }
    // The default table is held to the same rules as the candidates, since it is the one in use
    // whenever no condition passes.
    ValidateTable(*this, _defaultRewardDataSO, asset, "_defaultRewardDataSO");
    for (std::size_t i = 0; i < _hotPlateRewardSetDataSOs.size(); ++i)
        ValidateTable(*this, _hotPlateRewardSetDataSOs[i], asset,
                      "_hotPlateRewardSetDataSOs[" + std::to_string(i) + "]");
}

}  // namespace game
