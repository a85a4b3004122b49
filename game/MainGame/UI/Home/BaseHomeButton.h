#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class RemainingTimerClock;

/// Base of the buttons on the home panel that belong to a feature (the story
/// task list, the scenario list, the daily reward): the panel tells each one
/// when it opens and closes, and the feature decides what a press does. A
/// component on the button's own object; lives as long as that object.
class BaseHomeButton : public engine::Behaviour {
public:
    virtual void OnActivate() {}    // the home panel is opening
    virtual void OnDeactivate() {}  // the home panel is closing
    virtual void OnButtonClick() = 0;

    void ShowButton() { SetActive(true); }
    void HideButton() { SetActive(false); }
    void SetActive(bool value);  // shows or hides the button's object

    /// What a live event's button in the home's column is made of: a coloured
    /// square button (its "Label" child hidden), the event's picture and a
    /// countdown label under it.
    struct EventButtonParts {
        engine::Button& button;
        engine::GameObject& icon;
        RemainingTimerClock& clock;  // on the "Timer" label
    };
    static EventButtonParts BuildEventButton(engine::GameObject& parent, const std::string& name,
                                             const std::string& label, engine::Color colour,
                                             const std::string& sprite);
};

}  // namespace game
