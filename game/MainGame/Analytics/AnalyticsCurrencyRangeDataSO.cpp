/*
 * Loads the range tables, refuses content that breaks their rules, and maps a number to the text
 * of the range it falls in. RangeOf relies on rising minima, which Load checks before handing the
 * tables out.
 */
#include "game/MainGame/Analytics/AnalyticsCurrencyRangeDataSO.h"

#include <algorithm>

#include "game/MainGame/Reward/CurrencyConstants.h"

namespace game {
namespace {

void Check(const engine::ContentFile& file, const AnalyticsCurrencyRangeDataSO& table,
           const std::string& field) {
    if (table.outOfRangeString.empty())
        throw engine::ContentError(file.Name(), field + ".outOfRangeString", "is empty");
    // greater_equal makes equal neighbours fail too: {0, 100, 100} is refused, since the range
    // from 100 to 100 could hold no value. An empty list or a single minimum passes.
    const std::vector<int>& minima = table.CurrencyRangeMinValue;
    if (std::adjacent_find(minima.begin(), minima.end(), std::greater_equal<int>()) != minima.end())
        throw engine::ContentError(file.Name(), field + ".CurrencyRangeMinValue", "must rise");
}

}  // namespace

std::string AnalyticsCurrencyRangeDataSO::RangeOf(int value) const {
    const std::vector<int>& m = CurrencyRangeMinValue;
    // With minima {0, 100, 500}, 250 gives "100", while -1 and 500 give the out-of-range text.
    // Writing i + 1 < size, not i < size - 1, keeps an empty list from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < m.size(); ++i)
        if (m[i] <= value && value < m[i + 1]) return std::to_string(m[i]);
    return outOfRangeString;
}

AnalyticsCurrencyRanges AnalyticsCurrencyRanges::Load(const engine::ContentFile& file) {
    AnalyticsCurrencyRanges ranges = file.Read<AnalyticsCurrencyRanges>();
    for (std::size_t i = 0; i < ranges.currencyRanges.size(); ++i)
        Check(file, ranges.currencyRanges[i], "currencyRanges[" + std::to_string(i) + "]");
    Check(file, ranges.timeRange, "timeRange");
    for (const char* id : {CurrencyConstants::COIN, CurrencyConstants::GEM, CurrencyConstants::ENERGY}) {
        bool found = std::any_of(
            ranges.currencyRanges.begin(), ranges.currencyRanges.end(),
            [id](const AnalyticsCurrencyRangeDataSO& table) { return table.currencyId.Equals(id); });
        if (!found)
            throw engine::ContentError(file.Name(), "currencyRanges", std::string("has no table for ") + id);
    }
    return ranges;
}

}  // namespace game
