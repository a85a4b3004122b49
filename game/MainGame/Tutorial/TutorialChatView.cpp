/*
 * Puts a message into the speech bubble by moving it, writing its line and changing its face.
 */
#include "game/MainGame/Tutorial/TutorialChatView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void TutorialChatView::Setup(const std::string&, const std::string& message, const engine::SpritePtr& picture,
                             TutorialChatLocationType location) {
    for (const DialogLocationData& entry : _dialogLocationData) {
        engine::GameObject* anchor = entry.transform.Get();
        // An entry whose anchor is gone is skipped, so a later entry for the same location can
        // still serve; with none left the bubble stays put.
        if (entry.location != location || anchor == nullptr) continue;
        transform().SetPosition(anchor->transform().position());
        break;
    }
    if (engine::Text* line = text.Get()) line->SetText(message);
    if (engine::Image* face = image.Get(); face != nullptr && picture != nullptr) face->SetSprite(picture);
}

void TutorialChatView::SetActive(bool active) {
    gameObject().SetActive(active);
}

}  // namespace game
