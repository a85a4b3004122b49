/*
 * Maps each dialogue kind to its class name through a switch, with a fallback string so the result
 * is never null.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/BaseDialogueDataSo.h"

namespace game {

const char* DialogueKindName(DialogueKind kind) {
    switch (kind) {
        case DialogueKind::Chat:
            return "ChatDialogueDataSo";
        case DialogueKind::Image:
            return "ImageDialogueDataSo";
        case DialogueKind::Black:
            return "BlackDialogueDataSo";
        case DialogueKind::Cinematic:
            return "CinematicDialogueDataSo";
        case DialogueKind::Action:
            return "ActionDialogueDataSo";
        case DialogueKind::Animator:
            return "AnimatorDialogueDataSo";
        case DialogueKind::Narrative:
            return "NarrativeDialogueData";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UnknownDialogueKind";
}

}  // namespace game
