#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// How much of one wallet id the analytics counted, saved in the analytics
/// record as {"currency": {"stringId": id}, "quantity": n}.
struct CurrencyData {
    ComponentId currency;  // the wallet id counted
    int quantity = 0;

    void ResetData() { quantity = 0; }
    void AddQuantity(int count) { quantity += count; }
    bool operator==(const CurrencyData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CurrencyData, currency, quantity)

}  // namespace game
