#pragma once
#include <map>
#include <string>
#include <string_view>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Answers the sprite of an item id. Ids mapped in `spriteIds` use that
/// sprite; every other id uses "Items/<id>" (a labelled placeholder until its
/// artwork exists). A manager of the board; lives with it.
class SpriteHandler final : public Manager<SpriteHandler> {
public:
    std::map<std::string, std::string, std::less<>> spriteIds;  // item id to sprite name; set by the builder

    std::string GetItemSprite(std::string_view itemId) const;
};

}  // namespace game
