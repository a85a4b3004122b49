#include "game/MainGame/Tutorial/TutorialBGAnimation.h"

#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {

void TutorialBGAnimation::OnEnable() {
    StackHandler* stack = StackHandler::Instance();
    if (stack == nullptr || holding_) return;
    stack->BlockBackInteraction();
    holding_ = true;
}

void TutorialBGAnimation::OnDisable() {
    if (!holding_) return;
    holding_ = false;
    // A stack handler replaced since (a restart) holds no block of ours.
    if (StackHandler* stack = StackHandler::Instance()) stack->UnblockBackInteraction();
}

}  // namespace game
