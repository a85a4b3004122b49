/*
 * Shows and hides one authored message through whichever of the stage's two views its type
 * selects. ReadFields checks and stores the text, place and picture name, and ActivateChatView
 * passes them to the view, so later changes to the fields show only at the next activation.
 */
#include "game/MainGame/Tutorial/Helpers/ChatDescriptionController.h"

#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Tutorial/TutorialChatView.h"
#include "game/MainGame/Tutorial/TutorialDialogueView.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {

// The type is read on each call, so it must not change between showing and hiding, or the hide
// would go to the other view. Null means there is no stage or no such view.
ITutorialMessageView* ChatDescriptionController::View() const {
    TutorialElementHandler* stage = TutorialElementHandler::Instance();
    if (stage == nullptr) return nullptr;
    if (_messageType == TUTORIAL_MESSAGE_TYPE::CHAT) return stage->tutorialChatView.Get();
    return stage->tutorialDialogueView.Get();
}

void ChatDescriptionController::ActivateChatView() {
    ITutorialMessageView* view = View();
    if (view == nullptr) return;
    // Filled before it is made active, so the view does not appear with the previous message.
    view->Setup(charName, description, engine::SpriteLibrary::Get(chatCharacterImage), _chatLocationType);
    view->SetActive(true);
}

void ChatDescriptionController::DeactivateChatView() {
    if (ITutorialMessageView* view = View()) view->SetActive(false);
}

void ChatDescriptionController::ReadFields(const TutorialFields& fields) {
    int type = fields.Get("_messageType", static_cast<int>(_messageType));
    // Checked as a number first, because the cast itself accepts values outside the enum.
    if (type != 0 && type != 1) fields.Fail("_messageType", "is not a message type (0 chat, 1 dialogue)");
    _messageType = static_cast<TUTORIAL_MESSAGE_TYPE>(type);
    int location = fields.Get("_chatLocationType", static_cast<int>(_chatLocationType));
    if (location < 0 || location > static_cast<int>(TutorialChatLocationType::BOTTOM))
        fields.Fail("_chatLocationType", "is not a chat location (0 to 5)");
    _chatLocationType = static_cast<TutorialChatLocationType>(location);
    description = fields.Get("description", description);
    charName = fields.Get("charName", charName);
    chatCharacterImage = fields.Get("chatCharacterImage", chatCharacterImage);
    // Tested after the fallback, so an absent field passes if a description was already set.
    if (description.empty()) fields.Fail("description", "is empty");
}

TutorialOperations ChatDescriptionController::Operations() {
    return {
        {"ActivateChatView", {TutorialValueKind::None, [this](const TutorialValue&) { ActivateChatView(); }}},
        {"DeactivateChatView",
         {TutorialValueKind::None, [this](const TutorialValue&) { DeactivateChatView(); }}},
    };
}

}  // namespace game
