/*
 * Checks the Hot Plate values one by one, throwing at the first bad one, and copies them into the
 * asset only once they have passed.
 */
#include "game/MainGame/RemoteConfig/HotPlateConfig.h"

#include <string>

#include "engine/content/ContentError.h"

namespace game {

void HotPlateConfig::Apply() {
    HotPlateDataSO& asset = RequireAsset(_hotPlateDataSO, "_hotPlateDataSO");
    // A value the game cannot use refuses the whole text, so the shipped default applies.
    const HotPlateConfigData& data = configData;
    // Both ends are allowed: 0 and 23 pass, 24 and -1 are refused.
    if (data.dayResetHour < 0 || data.dayResetHour > 23)
        throw engine::ContentError(remoteConfigId, "dayResetHour", "must be an hour from 0 to 23");
    if (data.replayTicketPrice < 0)
        throw engine::ContentError(remoteConfigId, "replayTicketPrice", "is below 0");
    if (data.replayGemPrice < 0) throw engine::ContentError(remoteConfigId, "replayGemPrice", "is below 0");
    if (data.gemRevivePriceList.empty())
        throw engine::ContentError(remoteConfigId, "gemRevivePriceList", "is empty");
    // The error names the entry by its zero-based index: prices 10, -5 report
    // gemRevivePriceList[1]. A price of 0 passes.
    for (std::size_t i = 0; i < data.gemRevivePriceList.size(); ++i)
        if (data.gemRevivePriceList[i] < 0)
            throw engine::ContentError(remoteConfigId, "gemRevivePriceList[" + std::to_string(i) + "]",
                                       "is below 0");
    // No check may be added below this line, since a throw between these copies would leave the
    // asset half updated.
    asset.isEnable = data.isEnable;
    asset.unlockAtLevel = data.unlockAtLevel;
    asset.hotplateDayResetHour = data.dayResetHour;
    asset.replayTicketPrice = data.replayTicketPrice;
    asset.replayGemPrice = data.replayGemPrice;
    asset.gemRevivePriceList = data.gemRevivePriceList;
}

}  // namespace game
