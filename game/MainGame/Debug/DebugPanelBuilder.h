#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
}  // namespace engine

namespace game {

/// The widgets the tester panels are built from, beside PopupBuilder's
/// labels and buttons: a dropdown and a text input, sized for the portrait
/// screen. Positions are offsets from the centre of the parent, y up. Only
/// the tester tools' template functions use it.
class DebugPanelBuilder final {
public:
    static constexpr float kRowHeight = 52.0f;
    static constexpr float kFontSize = 22.0f;

    /// A dropdown with its caption child "Label"; its open list's rows are 40 units high.
    static engine::Dropdown& Dropdown(engine::GameObject& parent, const std::string& name,
                                      engine::Vector2 position, engine::Vector2 size);
    /// A one-line input with its "Text" and "Placeholder" children.
    static engine::InputField& Input(engine::GameObject& parent, const std::string& name,
                                     const std::string& placeholder, engine::Vector2 position,
                                     engine::Vector2 size);
    /// A label on the left of its row.
    static engine::Text& Caption(engine::GameObject& parent, const std::string& name, const std::string& text,
                                 engine::Vector2 position, engine::Vector2 size);
};

}  // namespace game
