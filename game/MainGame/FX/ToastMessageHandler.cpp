#include "game/MainGame/FX/ToastMessageHandler.h"

#include "engine/core/Log.h"
#include "game/MainGame/Gameplay/BoardManager.h"

namespace game {
namespace {

const char* TextOf(MessageType type) {
    switch (type) {
        case MessageType::GridFull:
            return "The board is full";
        case MessageType::StorageFull:
            return "The storage is full";
        case MessageType::Recharging:
            return "Recharging";
        case MessageType::BubbleNotStoreInStorage:
            return "Bubbles cannot be stored";
        case MessageType::NotEnoughtCoins:
            return "Not enough coins";
        case MessageType::None:
            break;
    }
    return nullptr;
}

}  // namespace

void ToastMessageHandler::PlayImageToastMessageAnimation(MessageType type, engine::Vector3 position) {
    const char* text = TextOf(type);
    if (text == nullptr) throw std::logic_error("Toast message sprite missing!!None");
    PlayImageToastMessageAnimation(position, nullptr, text);
    if (type == MessageType::GridFull) {
        if (BoardManager* board = BoardManager::Instance()) board->ShowBoardFullShakeAnimation();
    }
}

void ToastMessageHandler::PlayImageToastMessageAnimation(engine::Vector3, engine::SpritePtr,
                                                         const std::string& message) {
    lastMessage_ = message;
    engine::Log::Info("toast: " + message);
    engine::Text* label = toastText.Get();
    if (label == nullptr) return;
    label->SetText(message);
    label->gameObject().SetActive(true);
    StartCoroutine(HideLater(++shown_));
}

engine::Routine ToastMessageHandler::HideLater(int shown) {
    co_await engine::WaitSeconds(showSeconds);
    if (shown != shown_) co_return;
    if (engine::Text* label = toastText.Get()) label->gameObject().SetActive(false);
}

}  // namespace game
