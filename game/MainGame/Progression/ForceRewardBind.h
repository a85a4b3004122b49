#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One grant of the first-board-entry migration: one of itemId (a wallet
/// id) for a player whose XP level is at least level. A plain value.
struct ForceRewardBind {
    int level = 1;
    ComponentId itemId;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ForceRewardBind, level, itemId)

}  // namespace game
