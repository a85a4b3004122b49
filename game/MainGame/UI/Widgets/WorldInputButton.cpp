#include "game/MainGame/UI/Widgets/WorldInputButton.h"

namespace game {

std::unique_ptr<engine::Component> WorldInputButton::Clone() const {
    // Listeners are bound to the original's targets: a copy starts unbound.
    std::unique_ptr<WorldInputButton> copy = std::make_unique<WorldInputButton>();
    copy->SetEnabled(enabled());
    return copy;
}

void WorldInputButton::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    onClickEvent.Invoke();
}

}  // namespace game
