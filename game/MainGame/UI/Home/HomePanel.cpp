#include "game/MainGame/UI/Home/HomePanel.h"

#include "engine/core/Log.h"
#include "game/MainGame/Managers/GameManager.h"

namespace game {

void HomePanel::OnEnable() {
    if (engine::Button* button = playButton.Get()) {
        playClick_ = button->onClick.Add([weak = engine::Weak<HomePanel>(this)] {
            if (HomePanel* panel = weak.Get()) panel->OnPlayButtonClick();
        });
    }
}

void HomePanel::OnDisable() {
    playClick_ = engine::Subscription();
}

void HomePanel::OnPlayButtonClick() {
    if (GameManager* game = GameManager::Instance()) game->StartCoreGameplay();
}

void HomePanel::OnMetaTaskButtonClick() {
    engine::Log::Info("HomePanel.OnMetaTaskButtonClick()");
}

}  // namespace game
