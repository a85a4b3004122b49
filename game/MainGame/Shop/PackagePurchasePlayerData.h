#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

/// Purchases left today of one board package in the package section.
struct PackagePurchasePlayerData {
    std::string itemId;
    int purchaseCount = 0;

    bool operator==(const PackagePurchasePlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PackagePurchasePlayerData, itemId, purchaseCount)

}  // namespace game
