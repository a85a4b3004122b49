#pragma once
#include "game/MainGame/UI/Home/BaseHomeButton.h"

namespace game {

/// The home's story task button. Until the story's tasks exist it always
/// opens the task popup; lighting it by the coins held comes with the tasks.
/// On its button object under the home panel; lives as long as the panel.
class MetaTaskButton final : public BaseHomeButton {
public:
    void OnButtonClick() override;  // queues the task popup, then the click sound
};

}  // namespace game
