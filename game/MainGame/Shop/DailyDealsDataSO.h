#pragma once
#include <string>
#include <vector>

#include "game/MainGame/Shop/DealInfo.h"

namespace game {

/// One authored daily-deal set: one card of the daily deals, showing one of
/// its deals at a time. Never empty (a content rule).
struct DailyDealsDataSO {
    std::string dealId;  // the set's id, matched against the schedule's setId
    std::vector<DealInfo> dailyDealInfos;

    const DealInfo& GetDealInfo(int index) const { return dailyDealInfos.at(static_cast<size_t>(index)); }
};

}  // namespace game
