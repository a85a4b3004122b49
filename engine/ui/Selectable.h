#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// The tints of a selectable's target graphic per state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

/// Base of the widgets a player presses: the interactable flag (also off
/// while an enclosing canvas group is not interactable), the pressed and
/// hovered state and the tint of targetGraphic for that state, applied each
/// frame. Derived widgets call the base pointer handlers when they override them.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Weak<Graphic> targetGraphic;  // taken from the own object on wake when empty

    /// interactable and every enclosing canvas group allows interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && IsInteractable(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }
    void ApplyTint();

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
