#pragma once
#include <string>

#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One item of a Halloween character: the picture shown in its slot and
/// its price in Halloween tokens. Part of the event's data asset.
struct EventCharacterItemData {
    ComponentId itemId;
    std::string icon;  // sprite name of the slot's picture
    int cost = 0;      // tokens; above 0

    const std::string& Id() const { return itemId.stringId; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventCharacterItemData, itemId, icon, cost)

}  // namespace game
