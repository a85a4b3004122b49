#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class BaseView;
class RemainingTimerClock;

/// The common look of the Halloween event's popups, for their templates
/// only: the night-blue panel with the event's picture, a title and lines of
/// text, and the parts each popup adds (a glow, a countdown, a button).
class HalloweenPopupLayout final {
public:
    /// The panel (under a dimming root with the popup animation) of view's root.
    static engine::GameObject& Panel(engine::GameObject& root, BaseView& view, const std::string& title,
                                     const std::vector<std::string>& lines);
    /// The glow behind the picture, switched off.
    static engine::GameObject& Effect(engine::GameObject& panel);
    /// A countdown label under the text.
    static RemainingTimerClock& Timer(engine::GameObject& panel);
    /// The popup's main button at the bottom of the panel.
    static void MainButton(engine::GameObject& panel, const std::string& name, const std::string& label,
                           std::function<void()> onClick);
    /// The close button in the panel's corner.
    static void CloseButton(engine::GameObject& panel, std::function<void()> onClick);
};

}  // namespace game
