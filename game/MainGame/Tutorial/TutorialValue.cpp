/*
 * Words each kind of tutorial value as a phrase for use in a sentence; a number outside the enum
 * reads as "nothing".
 */
#include "game/MainGame/Tutorial/TutorialValue.h"

namespace game {

const char* TutorialValueKindName(TutorialValueKind kind) {
    switch (kind) {
        case TutorialValueKind::None:
            return "nothing";
        case TutorialValueKind::Transform:
            return "a transform";
        case TutorialValueKind::Cells:
            return "a cell pair";
        case TutorialValueKind::Action:
            return "an action";
    }
    return "nothing";
}

}  // namespace game
