#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

/// The player's stock left of one deal on show, kept by GlobalDataSavingManager
/// in the list of its section. The deal can be bought while availableStock > 0.
struct LocalDealPlayerData {
    std::string dealId;
    int availableStock = 0;

    bool operator==(const LocalDealPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalDealPlayerData, dealId, availableStock)

}  // namespace game
