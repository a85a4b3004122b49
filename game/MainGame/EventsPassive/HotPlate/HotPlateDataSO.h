#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateRewardSetDataSO.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateRoundData.h"

namespace game {

/// The Hot Plate game's data asset, read from content/Events/HotPlateDataSO.json:
/// its rounds, fish counter range, safe rounds and reward tables, and the
/// switch, unlock level, reset hour and prices that its remote record
/// (HotPlateConfig) overwrites at start-up. Shared by the record and the
/// manager for the whole run.
struct HotPlateDataSO {
    static constexpr const char* kContentFile = "Events/HotPlateDataSO";

    bool isEnable = false;
    int unlockAtLevel = 0;         // experience level
    int hotplateDayResetHour = 0;  // local hour, 0..23
    int replayTicketPrice = 0;     // "HotPlateTicket" for a paid game
    int replayGemPrice = 0;        // gems for a paid game
    int numberOfSafeRoundsWhenPurchasedUsingTicket = 0;
    int numberOfSafeRoundsWhenPurchasedUsingGem = 0;
    int minFishCount = 0;                 // the starting fish counter's range, both ends included;
    int maxFishCount = 0;                 // at maxFishCount the fish is certain
    std::vector<int> gemRevivePriceList;  // gems for the 1st, 2nd, ... revive; the last repeats
    std::vector<HotPlateRoundData> hotPlateRoundDataList;            // round i + 1 at i
    std::vector<HotPlateRewardSetDataSO> _hotPlateRewardSetDataSOs;  // the first that passes is used
    HotPlateRewardSetDataSO _defaultRewardDataSO;                    // when none passes

    int RoundCount() const { return static_cast<int>(hotPlateRoundDataList.size()); }
    int LargestPlateCount() const;
    /// The entry of that round number; none when the table has no such round.
    const HotPlateRoundData* GetHotPlateRoundData(int round) const;
    /// The first candidate table whose condition passes, else the default table.
    const HotPlateRewardSetDataSO& GetCurrantEventGoalData() const;
    int GetRandomFishCount() const;  // minFishCount..maxFishCount, uniformly
    static HotPlateRoundType GetRoundType(std::string_view text) { return HotPlateRoundTypeFromText(text); }

    /// Throws engine::ContentError naming the asset and the field.
    static HotPlateDataSO Load(const engine::ContentFile& file);
    /// The rules the game relies on, for content and for every reward table.
    void Validate(const std::string& asset) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HotPlateDataSO, isEnable, unlockAtLevel, hotplateDayResetHour,
                                                replayTicketPrice, replayGemPrice,
                                                numberOfSafeRoundsWhenPurchasedUsingTicket,
                                                numberOfSafeRoundsWhenPurchasedUsingGem, minFishCount,
                                                maxFishCount, gemRevivePriceList, hotPlateRoundDataList,
                                                _hotPlateRewardSetDataSOs, _defaultRewardDataSO)

}  // namespace game
