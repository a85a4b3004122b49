/*
 * Turns an action name from content into a callable, and asks for the player's name through a
 * popup.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueActions.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Analytics/FTUEAnalyticsHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/PlayerName/PlayerNameInputView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// Both paths call done, since the action panel ends its entry only through that callback.
void DialogueActions::PlayerNameInput(std::function<void()> done) {
    PlayerNameInputView* popup = GameplayUIManager::GetView<PlayerNameInputView>();
    if (popup == nullptr) {
        // Without the popup the dialogue would wait for ever: go on without a name.
        engine::Log::Warning("[Dialogue] no name popup; the dialogue goes on");
        if (done) done();
        return;
    }
    popup->RegisterPlayerName(
        [done = std::move(done)] {
            if (done) done();
            FTUEAnalyticsHandler::UsernameEntered();
        },
        false);
}

std::function<void(std::function<void()>)> DialogueActions::Find(const std::string& name) {
    // The empty function is how the action panel's template recognises an unknown name and rejects
    // the content.
    if (name != "PlayerNameInput") return {};
    // The weak handle makes a late call do nothing once this component has gone.
    return [weak = engine::Weak<DialogueActions>(this)](std::function<void()> done) {
        if (DialogueActions* actions = weak.Get()) actions->PlayerNameInput(std::move(done));
    };
}

}  // namespace game
