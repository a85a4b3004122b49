#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/runner/ScreenRect.h"

namespace engine {

class GameObject;

/// What the runner learns about one object from the components on it: where
/// it is on the screen and the text it shows. Empty members mean "not known".
struct ObjectView {
    std::optional<ScreenRect> rect;
    std::optional<std::string> text;
    std::optional<std::string> figure;  // a skeletal figure: "<skeleton>: <its animations>"
    std::optional<bool> fits;    // for a text: its laid-out lines stay inside its rectangle, no word broken
    std::optional<int> order;    // a canvas that sorts itself: its sorting order, higher drawn later
    std::optional<bool> button;  // a widget a player presses (a button or a toggle), switched on
    std::optional<std::string> placeholder;  // the name of a missing picture drawn as its labelled stand-in
};

/// Looks at one object and fills in what it knows of it, leaving the rest
/// alone. The UI and world modules each contribute one (rect transforms,
/// renderers seen by a camera); the earliest probe that sets a member wins.
/// Called during a tap or a dump only, never kept across frames.
using ObjectProbe = std::function<void(GameObject& object, ObjectView& view)>;

}  // namespace engine
