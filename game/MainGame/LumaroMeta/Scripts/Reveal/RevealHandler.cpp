#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealHandler.h"

namespace game {

void RevealHandler::BeginRevealSequence(std::shared_ptr<const ScenarioEntitySO> character,
                                        std::shared_ptr<const ScenarioEntitySO> roomData,
                                        std::function<void()> onComplete) {
    (void)character;
    room = std::move(roomData);
    if (onComplete) onComplete();
}

}  // namespace game
