#pragma once
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/Reward/Managers/DataManagers/RewardAmountDataHandler.h"

namespace game {

/// The wallet handler of the currencies ("Coin", "Gem", "Note", "XP Point",
/// "XP Level"), section "Currency". A component beside the DataManager.
class CurrencyDataHandler final : public RewardAmountDataHandler {
public:
    std::string GetPrefsKey() const override { return PrefsKeys::Data::Currency; }
};

}  // namespace game
