#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class RectTransform;
}

namespace game {

/// A see-through input surface of the tutorial stage: hands its taps,
/// pointer-ups and drag ends to the stage. With a mask to follow, it takes
/// that mask's place, size and active state each frame, so the lit element
/// answers where it shows (the masks themselves are holes, not targets).
class TutorialPointerRelay final : public engine::Behaviour,
                                   public engine::IPointerClickHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
public:
    std::function<void()> onClick, onPointerUp, onEndDrag;
    engine::Weak<engine::RectTransform> follow;  // the mask whose place this takes, or none
    engine::Weak<engine::GameObject> surface;    // the object shown while the mask shows

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialPointerRelay>(*this);
    }

protected:
    void LateUpdate() override;
};

}  // namespace game
