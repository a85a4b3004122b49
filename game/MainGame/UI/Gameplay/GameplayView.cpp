#include "game/MainGame/UI/Gameplay/GameplayView.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/Managers/GameManager.h"

namespace game {

void GameplayView::OnEnable() {
    if (engine::Button* button = backButton.Get()) {
        backClick_ = button->onClick.Add([weak = engine::Weak<GameplayView>(this)] {
            if (GameplayView* view = weak.Get()) view->OnMetaVisitClick();
        });
    }
}

void GameplayView::OnDisable() {
    backClick_ = engine::Subscription();
}

void GameplayView::WaitAndEnableBackButton() {
    if (enableRoutine_.Running()) return;
    enableRoutine_ = StartCoroutine(EnableLater());
}

engine::Routine GameplayView::EnableLater() {
    co_await engine::WaitSeconds(kBackButtonDelaySeconds);
    ToggleBackButton(true);
}

void GameplayView::ToggleBackButton(bool on) {
    if (engine::Button* button = backButton.Get()) button->gameObject().SetActive(on);
}

bool GameplayView::IsBackButtonOn() const {
    engine::Button* button = backButton.Get();
    return button != nullptr && button->gameObject().activeSelf();
}

void GameplayView::OnMetaVisitClick() {
    if (leaving_) return;
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    leaving_ = true;
    game->StartMetaGameplay(true, {});
}

}  // namespace game
