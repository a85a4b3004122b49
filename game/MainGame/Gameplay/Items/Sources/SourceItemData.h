#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One item a stacked or breakable source can give and its weight (for the
/// stacked source: how many copies go into one bag). Part of the source's
/// definition; a plain value.
struct SourceItemData {
    ComponentId itemId;
    int probability = 0;  // >= 0
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SourceItemData, itemId, probability)

}  // namespace game
