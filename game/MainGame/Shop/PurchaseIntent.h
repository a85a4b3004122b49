#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// What a store purchase is for, saved before the store is asked: the item,
/// the rewards it delivers, and the feature that counts it with that
/// feature's own key (an offer and its window, ...). Its id is the store
/// payload, so the payment finds it again after a crash.
struct PurchaseIntent {
    std::string intentId;
    std::string itemName;
    std::vector<RewardData> rewards;
    std::string feature;          // the feature that counts the purchase; empty: none
    std::string key;              // the feature's key for it
    bool updateCounters = false;  // the credit refreshes the counters at once

    bool operator==(const PurchaseIntent& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PurchaseIntent, intentId, itemName, rewards, feature, key,
                                                updateCounters)

/// The purchases asked of the store and not yet answered, under "PurchaseIntents".
struct PurchaseIntentsPlayerData {
    std::vector<PurchaseIntent> intents;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PurchaseIntentsPlayerData, intents)

/// The store payments already credited and not yet known to be finished,
/// under "DeliveredPurchases": a payment listed again is finished, never paid twice.
struct DeliveredPurchasesPlayerData {
    std::vector<std::string> transactionIds;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DeliveredPurchasesPlayerData, transactionIds)

}  // namespace game
