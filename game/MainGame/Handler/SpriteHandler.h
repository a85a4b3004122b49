#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Answers the sprite of an item id. Ids mapped in `spriteIds` use that
/// sprite; every other id uses "Items/<id>". A manager of the board; lives with it.
class SpriteHandler final : public Manager<SpriteHandler> {
public:
    std::map<std::string, std::string, std::less<>> spriteIds;  // item id to sprite name; set by the builder

    std::string GetItemSprite(std::string_view itemId) const;

    /// The one picture of a reward or item id that every view shows: the board's mapping while
    /// a board is up, else the item's "Items/<id>", else a currency's own picture ("Coin", "Gem").
    /// Content checks at load that every id it is asked for has one.
    static engine::SpritePtr PictureOf(std::string_view id);
    /// Whether PictureOf finds real artwork for the id (no placeholder).
    static bool HasPicture(std::string_view id);
};

}  // namespace game
