/*
 * Passes its soundType to SoundHandler and turns a "not found" answer into an exception; the
 * answer comes during the PlaySound call, so the captured this is still alive.
 */
#include "game/MainGame/SoundHandling/SoundClipPlayer.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {

void SoundClipPlayer::PlaySound() {
    SoundHandler* handler = SoundHandler::Instance();
    if (handler == nullptr) return;
    handler->PlaySound(soundType, [this](bool found) {
        if (found) return;
        throw std::runtime_error(std::string(SoundHandler::kNoSoundMessage) + SoundTypeName(soundType) +
                                 " on " + gameObject().name());
    });
}

}  // namespace game
