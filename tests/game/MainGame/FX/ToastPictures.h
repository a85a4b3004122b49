#pragma once
// Stand-in pictures for every refusal toast the game raises, so that suites
// which build their own toast handler need no content folder.
#include "engine/render/Sprite.h"
#include "game/MainGame/FX/ToastMessageHandler.h"

namespace game::testing {

inline void GiveToastPictures(ToastMessageHandler& toasts) {
    for (MessageType type : {MessageType::GridFull, MessageType::StorageFull, MessageType::Recharging,
                             MessageType::BubbleNotStoreInStorage})
        toasts._animationInfos.push_back(
            {type, engine::Sprite::Placeholder(MessageTypeName(type), 8, 8, {})});
}

}  // namespace game::testing
