#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"

namespace game {

/// Makes a world object tappable: a click on its collider (through the
/// camera's 2D raycaster) raises onClickEvent. On the object with the
/// collider; the content binds the listeners.
class WorldInputButton final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Event<> onClickEvent;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    std::unique_ptr<engine::Component> Clone() const override;
};

}  // namespace game
