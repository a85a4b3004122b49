#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One speech-bubble look of a chat box, for one expression: its picture,
/// tinted in the speaker's colour, and the text placed on it. Lives on the
/// background's object, switched off until a line chooses it.
class ChatBoxBackground final : public engine::Behaviour {
public:
    ComponentId profileId;  // the expression this background serves
    engine::Weak<engine::Image> backgroundImage;
    engine::Weak<engine::Text> dialogueText;

    const ComponentId& ProfileId() const { return profileId; }
    void SetActive() { gameObject().SetActive(true); }
    engine::Text* GetDialogueText() const { return dialogueText.Get(); }
    void SetColor(engine::Color color);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ChatBoxBackground>(*this);
    }
};

}  // namespace game
