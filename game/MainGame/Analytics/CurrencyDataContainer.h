#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Analytics/CurrencyData.h"

namespace game {

/// The spend counted for one span (a day, a session, the install), one
/// entry per counted wallet id; saved as {"currency": [...]}.
struct CurrencyDataContainer {
    std::vector<CurrencyData> currency;

    /// Adds to every entry of that id; an id with no entry is not counted.
    void AddCurrency(const ComponentId& componentId, int quantity) {
        for (CurrencyData& entry : currency)
            if (entry.currency == componentId) entry.AddQuantity(quantity);
    }
    void ResetData() {
        for (CurrencyData& entry : currency)
            entry.ResetData();
    }
    /// The first entry's quantity as decimal text; throws std::invalid_argument for an id with no entry.
    std::string GetCurrencyQuantity(std::string_view itemId) const {
        for (const CurrencyData& entry : currency)
            if (entry.currency.Equals(itemId)) return std::to_string(entry.quantity);
        throw std::invalid_argument("ItemId not valid");
    }
    bool operator==(const CurrencyDataContainer& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CurrencyDataContainer, currency)

}  // namespace game
