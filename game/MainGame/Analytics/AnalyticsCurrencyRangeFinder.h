#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/MainGame/Analytics/AnalyticsCurrencyRangeDataSO.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Puts wallet amounts and minutes played into the coarse ranges the
/// analytics events report instead of exact numbers ("100" for anything from
/// 100 up to the next minimum). The tables are content, set by the scene
/// builder. One per run, on the counters' object; the static lookups read it.
class AnalyticsCurrencyRangeFinder final : public Manager<AnalyticsCurrencyRangeFinder> {
public:
    std::vector<AnalyticsCurrencyRangeDataSO> _analyticsCurrencyRanges;  // one per currency
    AnalyticsCurrencyRangeDataSO analyticsTimeRange;                     // minutes played

    /// The range text of an amount; "" (logged) without the finder or a table for the id.
    static std::string GetRangeOfCurrency(std::string_view currencyId, int currencyValue);
    static std::string GetRangeOfTimeInMinutes(int minutesValue);

    /// The first table of that id, or none.
    const AnalyticsCurrencyRangeDataSO* GetScriptableByCategory(std::string_view currencyId) const;
};

}  // namespace game
