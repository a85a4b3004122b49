#pragma once
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The strip of order cards over the board, a view of the board's registry.
/// For now it holds whether the cards' serve buttons take presses.
class GameOrdersView final : public BaseView {
public:
    void SetGOButtonState(bool value) { serveButtonsInteractable_ = value; }
    bool ServeButtonsInteractable() const { return serveButtonsInteractable_; }

private:
    bool serveButtonsInteractable_ = true;
};

}  // namespace game
