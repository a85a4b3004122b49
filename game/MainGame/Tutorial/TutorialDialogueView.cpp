/*
 * Writes the message into the text and ignores name, picture and location; once the text object is
 * gone, Setup does nothing.
 */
#include "game/MainGame/Tutorial/TutorialDialogueView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void TutorialDialogueView::Setup(const std::string&, const std::string& message, const engine::SpritePtr&,
                                 TutorialChatLocationType) {
    if (engine::Text* line = text.Get()) line->SetText(message);
}

void TutorialDialogueView::SetActive(bool active) {
    gameObject().SetActive(active);
}

}  // namespace game
