#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/render/Sprite.h"
#include "game/MainGame/FX/MessageType.h"

namespace game {

/// The picture shown for one kind of picture toast.
struct ToastSpriteMap {
    static constexpr std::string_view kContentFile = "FX/ToastSprites";

    MessageType messageType = MessageType::None;
    engine::SpritePtr messageSprite;

    /// Reads {"_animationInfos": [{"messageType": 1, "messageSprite": "UI/Toast/GridFull"}, ...]}.
    /// Every type the game raises needs a picture with artwork; throws
    /// ContentError naming the asset and the field otherwise.
    static std::vector<ToastSpriteMap> LoadAll(const engine::ContentFile& file);
};

}  // namespace game
