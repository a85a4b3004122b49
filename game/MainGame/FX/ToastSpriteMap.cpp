/*
 * Reads the pictures for refusal toasts from a content file and turns each entry into a type with
 * its sprite. A failed check stops the load with an error naming the file and the field, so no
 * partial list is returned. A last pass makes sure that the types listed as raised have a picture,
 * because the toast handler throws at play time when it finds none. Repeated types are kept, and
 * the handler uses the first.
 */
#include "game/MainGame/FX/ToastSpriteMap.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"

namespace game {
namespace {

// The types some part of the game raises.
constexpr MessageType kRaised[] = {MessageType::GridFull, MessageType::StorageFull, MessageType::Recharging,
                                   MessageType::BubbleNotStoreInStorage};

}  // namespace

std::vector<ToastSpriteMap> ToastSpriteMap::LoadAll(const engine::ContentFile& file) {
    const engine::json::Value& json = file.Json();
    if (!json.is_object() || !json.contains("_animationInfos") || !json.at("_animationInfos").is_array())
        throw engine::ContentError(file.Name(), "_animationInfos", "must be a list");
    const engine::json::Value& infos = json.at("_animationInfos");
    std::vector<ToastSpriteMap> maps;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const engine::json::Value& entry = infos[i];
        // Errors name the entry by its index from zero, as in _animationInfos[2].messageType.
        const std::string at = "_animationInfos[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("messageType") ||
            !entry.at("messageType").is_number_integer())
            throw engine::ContentError(file.Name(), at + ".messageType", "must be a whole number");
        int value = entry.at("messageType").get<int>();
        // The cast below checks nothing, so the range is tested here. Zero and less are refused,
        // and so is a type numbered above NotEnoughtCoins, which has to stay the highest.
        if (value <= 0 || value > static_cast<int>(MessageType::NotEnoughtCoins))
            throw engine::ContentError(file.Name(), at + ".messageType", "is not a message type");
        if (!entry.contains("messageSprite") || !entry.at("messageSprite").is_string())
            throw engine::ContentError(file.Name(), at + ".messageSprite", "must name a sprite");
        const std::string sprite = entry.at("messageSprite").get<std::string>();
        // Tested before Get so that a wrong name is reported with its entry.
        if (!engine::SpriteLibrary::HasArtwork(sprite))
            throw engine::ContentError(file.Name(), at + ".messageSprite", "has no picture: " + sprite);
        maps.push_back({static_cast<MessageType>(value), engine::SpriteLibrary::Get(sprite)});
    }
    for (MessageType raised : kRaised) {
        bool found = std::any_of(maps.begin(), maps.end(),
                                 [raised](const ToastSpriteMap& map) { return map.messageType == raised; });
        if (!found)
            throw engine::ContentError(file.Name(), "_animationInfos",
                                       "has no picture for " + MessageTypeName(raised));
    }
    return maps;
}

}  // namespace game
