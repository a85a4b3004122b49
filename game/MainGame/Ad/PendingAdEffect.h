#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

/// What a rewarded ad does beyond the wallet (a bubble burst, a cooldown cut,
/// a card taken off), named so that the owning feature can do it at a later
/// start when the game ended between "earned" and the close. The feature
/// gives its name and its own key for the target; AdManager keeps the record
/// and hands the key back to the feature's applier, once.
struct PendingAdEffect {
    std::string feature;  // the applier's name; empty: the ad has no such effect
    std::string key;      // the feature's own text for the target (a cell, a card)
    std::string adId;     // the earned showing that wrote it; set by AdManager

    bool Empty() const { return feature.empty(); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PendingAdEffect, feature, key, adId)

}  // namespace game
