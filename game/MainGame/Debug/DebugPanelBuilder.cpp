/*
 * Makes the dropdowns, inputs and captions of the tester panels. Dropdown and Input both start
 * from Box, which puts a skinned rectangle under the parent, then add their component and give it
 * labels inside that rectangle. Caption needs no box and goes straight to PopupBuilder. The
 * returned references are to components on objects that hang under the parent.
 */
#include "game/MainGame/Debug/DebugPanelBuilder.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {
namespace {

engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                        engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetPointAnchors({0.5f, 0.5f}, size);
    rect.SetAnchoredPosition(position);
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = engine::Color::White();
    UISkin::Button(image);
    return object;
}

}  // namespace

// Comes back with an empty caption and no options set; filling it is left to the caller.
engine::Dropdown& DebugPanelBuilder::Dropdown(engine::GameObject& parent, const std::string& name,
                                              engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = Box(parent, name, position, size);
    engine::Dropdown& dropdown = object.AddComponent<engine::Dropdown>();
    dropdown.itemHeight = 40.0f;
    dropdown.captionText =
        &PopupBuilder::AnchoredLabel(object, "Label", "", {0.05f, 0.0f}, {0.95f, 1.0f}, kFontSize);
    return dropdown;
}

engine::InputField& DebugPanelBuilder::Input(engine::GameObject& parent, const std::string& name,
                                             const std::string& placeholder, engine::Vector2 position,
                                             engine::Vector2 size) {
    engine::GameObject& object = Box(parent, name, position, size);
    engine::InputField& field = object.AddComponent<engine::InputField>();
    // The anchors run from 5% to 95% of the box's width, so the label follows the box: 360 units
    // wide gives 18 of margin on each side and 324 for the text.
    field.textComponent =
        &PopupBuilder::AnchoredLabel(object, "Text", "", {0.05f, 0.0f}, {0.95f, 1.0f}, kFontSize);
    // Shares the anchors of the text, so the hint stands exactly where the typed words will
    // appear; the 0.4 alpha keeps it fainter.
    field.placeholder =
        &PopupBuilder::AnchoredLabel(object, "Placeholder", placeholder, {0.05f, 0.0f}, {0.95f, 1.0f},
                                     kFontSize, engine::Color(0.2f, 0.14f, 0.1f, 0.4f));
    return field;
}

engine::Text& DebugPanelBuilder::Caption(engine::GameObject& parent, const std::string& name,
                                         const std::string& text, engine::Vector2 position,
                                         engine::Vector2 size) {
    return PopupBuilder::Label(parent, name, text, position, size, kFontSize);
}

}  // namespace game
