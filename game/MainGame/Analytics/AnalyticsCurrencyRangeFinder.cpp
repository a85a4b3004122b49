/*
 * Answers range lookups from static calls by finding the running instance and then the right
 * table. A failed lookup is logged and gives "", which differs from the out-of-range text of a
 * table that passed the load check.
 */
#include "game/MainGame/Analytics/AnalyticsCurrencyRangeFinder.h"

#include "engine/core/Log.h"

namespace game {

std::string AnalyticsCurrencyRangeFinder::GetRangeOfCurrency(std::string_view currencyId, int currencyValue) {
    AnalyticsCurrencyRangeFinder* finder = Instance();
    // A missing finder and an unknown id both end as a null table, so one check covers both.
    const AnalyticsCurrencyRangeDataSO* table =
        finder != nullptr ? finder->GetScriptableByCategory(currencyId) : nullptr;
    if (table == nullptr) {
        engine::Log::Error("analytics: no range table for " + std::string(currencyId));
        return "";
    }
    return table->RangeOf(currencyValue);
}

std::string AnalyticsCurrencyRangeFinder::GetRangeOfTimeInMinutes(int minutesValue) {
    AnalyticsCurrencyRangeFinder* finder = Instance();
    if (finder == nullptr) {
        engine::Log::Error("analytics: no range table for minutes");
        return "";
    }
    return finder->analyticsTimeRange.RangeOf(minutesValue);
}

// The pointer leads into the vector itself, so it holds only until that list is changed.
const AnalyticsCurrencyRangeDataSO* AnalyticsCurrencyRangeFinder::GetScriptableByCategory(
    std::string_view currencyId) const {
    for (const AnalyticsCurrencyRangeDataSO& table : _analyticsCurrencyRanges)
        if (table.currencyId.Equals(currencyId)) return &table;
    return nullptr;
}

}  // namespace game
