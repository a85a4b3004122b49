#pragma once
#include <string_view>

#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/Reward/Managers/DataManagers/RewardAmountDataHandler.h"

namespace game {

/// The wallet handler of the live events' tokens ("HalloweenToken",
/// "HotPlateTicket"), section "EventTokens". A component beside the DataManager.
class EventTokenDataHandler final : public RewardAmountDataHandler {
public:
    std::string GetPrefsKey() const override { return PrefsKeys::Data::EventTokens; }

    /// Puts the token back to its starting amount and saves; no listener is
    /// called and the counters are not told. Used when an event starts anew.
    void SetDefaultEventReward(std::string_view tokenId);
};

}  // namespace game
