#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/MessageType.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Short messages over the board: a refusal the player caused, a locked
/// area's hint. Shows the text in its label for `showSeconds`, then hides
/// it. A manager of the board.
class ToastMessageHandler final : public Manager<ToastMessageHandler> {
public:
    engine::Weak<engine::Text> toastText;  // the label; none draws nothing (the text is still kept)
    float showSeconds = 1.5f;              // game time

    /// The typed toasts; GridFull also shakes the board.
    void PlayImageToastMessageAnimation(MessageType type, engine::Vector3 position);
    void PlayImageToastMessageAnimation(engine::Vector3 position, engine::SpritePtr picture,
                                        const std::string& message);

    const std::string& LastMessage() const { return lastMessage_; }

private:
    engine::Routine HideLater(int shown);

    std::string lastMessage_;
    int shown_ = 0;  // counts toasts, so only the newest one hides the label
};

}  // namespace game
