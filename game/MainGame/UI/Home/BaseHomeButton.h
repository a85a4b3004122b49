#pragma once
#include "engine/core/Behaviour.h"

namespace game {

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
};

}  // namespace game
