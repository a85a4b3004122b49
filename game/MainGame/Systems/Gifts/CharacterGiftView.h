#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The gift box on the board's side panel. For now it only takes presses or
/// not: a serve locks it while its animation runs. A view of CoreUIManager,
/// made with the board.
class CharacterGiftView final : public BaseView {
public:
    engine::Weak<engine::Button> button;  // set by the board's builder; may be none

    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable_; }
    void SetView() {}
    void SetLatestGiftReward(const std::string&) {}

private:
    bool interactable_ = true;
};

}  // namespace game
