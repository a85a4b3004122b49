#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"
#include "game/MainGame/Tutorial/TutorialType.h"

namespace game {

class ITutorialMessageView;

/// One line of the tutorial: shows it in the stage's speech bubble or its
/// text-only message, at the authored place, and hides it again.
class ChatDescriptionController final : public engine::Behaviour, public TutorialPart {
public:
    TUTORIAL_MESSAGE_TYPE _messageType = TUTORIAL_MESSAGE_TYPE::CHAT;
    TutorialChatLocationType _chatLocationType = TutorialChatLocationType::TOP;
    std::string description;
    std::string charName;
    std::string chatCharacterImage = "Tutorial/Guide";  // sprite name

    void ActivateChatView();
    void DeactivateChatView();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ChatDescriptionController>(*this);
    }

private:
    ITutorialMessageView* View() const;
};

}  // namespace game
