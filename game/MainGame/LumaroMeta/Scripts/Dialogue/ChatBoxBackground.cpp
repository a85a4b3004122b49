/*
 * Tints the bubble's picture, doing nothing when the image is gone.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/ChatBoxBackground.h"

namespace game {

void ChatBoxBackground::SetColor(engine::Color color) {
    if (engine::Image* image = backgroundImage.Get()) image->color = color;
}

}  // namespace game
