#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/MainGame/FX/MessageType.h"
#include "game/MainGame/FX/ToastSpriteMap.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class ToastMessageAnimation;

/// Short messages that rise from where the player did something and fade
/// out: a text with an optional icon ("Sound effects enabled", "+5" beside a
/// coin), or the picture of a refusal by MessageType (a full board, a
/// recharging source). Every call shows a new toast at once, a fresh copy of
/// the template under the toast holder that removes itself when its
/// animation ends; toasts never queue. One per run, on the canvas that holds
/// the toasts; reach it through ToastMessageHandler::Instance().
class ToastMessageHandler final : public Manager<ToastMessageHandler> {
public:
    engine::Weak<engine::GameObject> toastHolder;  // parent of the toasts; none: this object
    std::vector<ToastSpriteMap> _animationInfos;   // the picture of each type; set by the scene

    /// A text toast starting at a world position; sprite may be null. A
    /// sprite with an empty message rises as the picture alone.
    void PlayImageToastMessageAnimation(engine::Vector3 worldStartPosition, engine::SpritePtr sprite,
                                        const std::string& message);
    /// The picture toast of a type; GridFull also shakes the board. Throws
    /// std::runtime_error "Toast message sprite missing!!<type>" for a type
    /// without a picture.
    void PlayImageToastMessageAnimation(MessageType type, engine::Vector3 worldStartPosition);

protected:
    void Awake() override;  // reports its loading done at once

private:
    ToastMessageAnimation& _imageToastMessageAnimation();  // a copy of the template under the holder
};

}  // namespace game
