#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueTyping.h"

namespace game {

void DialogueTyping::Begin(const engine::Weak<engine::Text>& text, const std::string& value) {
    engine::Text* label = text.Get();
    if (label == nullptr) return;
    label->SetText(value);
    label->maxVisibleCharacters = 0;
}

bool DialogueTyping::ShowNext(const engine::Weak<engine::Text>& text) {
    engine::Text* label = text.Get();
    if (label == nullptr || label->maxVisibleCharacters < 0) return false;
    ++label->maxVisibleCharacters;
    if (label->maxVisibleCharacters >= label->VisibleLength()) label->maxVisibleCharacters = -1;
    return true;
}

void DialogueTyping::ShowAll(const engine::Weak<engine::Text>& text) {
    if (engine::Text* label = text.Get()) label->maxVisibleCharacters = -1;
}

}  // namespace game
