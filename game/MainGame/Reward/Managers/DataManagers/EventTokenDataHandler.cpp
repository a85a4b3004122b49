/*
 * Writes the amount directly rather than through ChangeBy, then saves the wallet once.
 */
#include "game/MainGame/Reward/Managers/DataManagers/EventTokenDataHandler.h"

namespace game {

void EventTokenDataHandler::SetDefaultEventReward(std::string_view tokenId) {
    SetAmount(tokenId, rewardIdHelperSO.GetDefaultValue(tokenId));
    SaveAll();
}

}  // namespace game
