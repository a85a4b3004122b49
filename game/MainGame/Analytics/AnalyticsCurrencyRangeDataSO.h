#pragma once
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// The ranges an amount of one currency (or a count of minutes) is reported
/// in: each range starts at one minimum and ends before the next; anything
/// below the first or from the last on is the out-of-range text.
struct AnalyticsCurrencyRangeDataSO {
    ComponentId currencyId;                  // the wallet id; "Minutes" for the play-time table
    std::vector<int> CurrencyRangeMinValue;  // rising
    std::string outOfRangeString;            // not empty

    /// The range text of a value: the minimum it lies at or above, as decimal text.
    std::string RangeOf(int value) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnalyticsCurrencyRangeDataSO, currencyId,
                                                CurrencyRangeMinValue, outOfRangeString)

/// The shipped tables: content/Analytics/AnalyticsCurrencyRangeDataSO.json,
/// {"currencyRanges": [table, ...], "timeRange": table}.
struct AnalyticsCurrencyRanges {
    static constexpr const char* kContentFile = "Analytics/AnalyticsCurrencyRangeDataSO";

    std::vector<AnalyticsCurrencyRangeDataSO> currencyRanges;  // one per reported currency
    AnalyticsCurrencyRangeDataSO timeRange;                    // minutes played

    /// Throws engine::ContentError naming the asset and the field: a table
    /// without its out-of-range text, with minima not rising, or without
    /// "Coin", "Gem" or "Energy".
    static AnalyticsCurrencyRanges Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnalyticsCurrencyRanges, currencyRanges, timeRange)

}  // namespace game
