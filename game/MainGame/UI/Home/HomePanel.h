#pragma once
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The story home's main panel. For now a plain screen with the game's
/// title and a play button that enters the board; the story's rooms, its
/// task button and the home buttons come with the home screen. A view of
/// GameplayUIManager in the second scene; lives as long as that scene.
class HomePanel final : public BaseView {
public:
    engine::Weak<engine::Button> playButton;  // set by the scene builder

    void OnPlayButtonClick();  // enters the board
    /// The story task button: opens the story's task view. Nothing to open
    /// yet, so it writes a log line and leaves the plus buttons as they are.
    void OnMetaTaskButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription playClick_;
};

}  // namespace game
