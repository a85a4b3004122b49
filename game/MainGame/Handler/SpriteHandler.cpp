/*
 * Resolves item and reward ids to sprites, trying the most specific source first. The static
 * picture lookups also work with no board up, because they then skip the mapping and go by artwork
 * alone.
 */
#include "game/MainGame/Handler/SpriteHandler.h"

#include "engine/render/SpriteLibrary.h"

namespace game {

std::string SpriteHandler::GetItemSprite(std::string_view itemId) const {
    auto found = spriteIds.find(itemId);
    if (found != spriteIds.end()) return found->second;
    return "Items/" + std::string(itemId);
}

engine::SpritePtr SpriteHandler::PictureOf(std::string_view id) {
    if (SpriteHandler* sprites = Instance()) {
        const auto mapped = sprites->spriteIds.find(id);
        if (mapped != sprites->spriteIds.end()) return engine::SpriteLibrary::Get(mapped->second);
    }
    // With no artwork under either name the item name is still requested, so the caller gets
    // whatever the library answers for it.
    const std::string item = "Items/" + std::string(id);
    if (engine::SpriteLibrary::HasArtwork(item)) return engine::SpriteLibrary::Get(item);
    if (engine::SpriteLibrary::HasArtwork(id)) return engine::SpriteLibrary::Get(id);
    return engine::SpriteLibrary::Get(item);
}

bool SpriteHandler::HasPicture(std::string_view id) {
    return engine::SpriteLibrary::HasArtwork("Items/" + std::string(id)) ||
           engine::SpriteLibrary::HasArtwork(id);
}

}  // namespace game
