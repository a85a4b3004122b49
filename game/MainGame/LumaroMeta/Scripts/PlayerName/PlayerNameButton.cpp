/*
 * Refresh copies the saved name into playerNameString, and that copy decides whether a press opens
 * the name popup or only shows a toast. When the popup hides, it calls Refresh again, which brings
 * a newly confirmed name back to the label.
 */
#include "game/MainGame/LumaroMeta/Scripts/PlayerName/PlayerNameButton.h"

#include "engine/core/Log.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/PlayerName/PlayerNameInputView.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void PlayerNameButton::OnEnable() {
    Refresh();
}

void PlayerNameButton::Refresh() {
    LumaroPlayerDataHandler* save = PlayerNameInputView::StorySave();
    // A missing save counts as an empty name. The copy is emptied even though the label keeps its
    // text, so the next press gives the toast.
    playerNameString = save == nullptr ? std::string() : save->playerData.playerName;
    if (playerNameString.empty()) return;
    if (engine::Text* label = playerName.Get()) label->SetText(playerNameString);
}

void PlayerNameButton::OnEditClick() {
    if (playerNameString.empty()) {
        engine::GameObject* from = toastTransform.Get();
        ToastMessageHandler* toasts = ToastMessageHandler::Instance();
        if (from != nullptr && toasts != nullptr)
            toasts->PlayImageToastMessageAnimation(from->transform().position(), nullptr,
                                                   toastMessageNotAvailable);
        else
            engine::Log::Info(std::string("[PlayerName] ") + toastMessageNotAvailable);
        return;
    }
    PlayerNameInputView* popup = GameplayUIManager::GetView<PlayerNameInputView>();
    if (popup == nullptr) {
        engine::Log::Warning("[PlayerName] no name popup");
        return;
    }
    // Set before ShowView, which reads it to decide whether the close button appears.
    popup->canExit = true;
    // This also runs when the popup is closed without confirming, and then reads the old name
    // again. After a confirm the save is already written, because the popup stores the name before
    // it hides.
    popup->RegisterOnHideComplete([weak = engine::Weak<PlayerNameButton>(this)] {
        if (PlayerNameButton* button = weak.Get()) button->Refresh();
    });
    popup->ShowView();
}

}  // namespace game
