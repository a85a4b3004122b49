#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BaseView;
class RemainingTimerClock;
class ToggleButton;

/// The parts the system popups are built from in code: a full-screen root
/// that dims and blocks what lies under it, a centred panel, labels, labelled
/// buttons and on/off rows, all sized for the portrait screen (540×960
/// logical pixels). Positions are offsets from the centre of the parent, y up;
/// the Anchored forms place a part between two anchor corners of its parent
/// instead (0..1 of the parent's size). Only the views' template functions use it.
class PopupBuilder final {
public:
    static inline const engine::Color kPanelColour{0.98f, 0.93f, 0.80f, 1.0f};
    static inline const engine::Color kInkColour{0.20f, 0.14f, 0.10f, 1.0f};
    static inline const engine::Color kButtonColour{0.36f, 0.66f, 0.42f, 1.0f};
    static inline const engine::Color kQuietButtonColour{0.58f, 0.47f, 0.36f, 1.0f};

    /// An inactive object filling the parent, with a dark see-through backdrop
    /// that takes every tap, and the popups' in/out animation: the backdrop
    /// fades in while the root's panels scale in. Add the view first, then call
    /// Root's Animate with it (every popup but the plain overlays does).
    static engine::GameObject& Root(const std::string& name, engine::GameObject& parent);
    /// Gives the view on root the shared in/out animation over root's panels.
    static void Animate(engine::GameObject& root, BaseView& view);
    /// A panel of this size in the middle of the root, scaled in and out with it.
    static engine::GameObject& Panel(engine::GameObject& root, engine::Vector2 size);
    /// An empty object of this size centred at position in the parent.
    static engine::RectTransform& Area(engine::GameObject& parent, const std::string& name,
                                       engine::Vector2 position, engine::Vector2 size);
    static engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                               engine::Vector2 position, engine::Vector2 size, float fontSize);
    /// A label whose text changes (a countdown, a message) and must stay inside its
    /// size: its font steps down from fontSize, to 10 at most, until the text fits.
    static engine::Text& FittedLabel(engine::GameObject& parent, const std::string& name,
                                     const std::string& text, engine::Vector2 position, engine::Vector2 size,
                                     float fontSize);
    /// A fitted label that counts down (its RemainingTimerClock, started by the feature); it lets taps
    /// through.
    static RemainingTimerClock& Countdown(engine::GameObject& parent, const std::string& name,
                                          engine::Vector2 position, engine::Vector2 size, float fontSize);
    /// A picture of this size centred at position, kept in its aspect; it lets taps through.
    static engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                                  engine::Vector2 position, engine::Vector2 size);
    /// The same, showing that sprite (none for an empty id).
    static engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                                  engine::Vector2 position, engine::Vector2 size, const std::string& sprite);
    /// A coloured button with a centred label child named "Label".
    static engine::Button& LabelledButton(engine::GameObject& parent, const std::string& name,
                                          const std::string& label, engine::Vector2 position,
                                          engine::Vector2 size, engine::Color colour,
                                          std::function<void()> onClick);
    /// A coloured image spanning the parent between the anchors.
    static engine::GameObject& AnchoredPanel(engine::GameObject& parent, const std::string& name,
                                             engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                             engine::Color colour);
    /// A coloured image between the anchors that lets taps through, switched off: a lit look's part.
    static engine::GameObject& Decoration(engine::GameObject& parent, const std::string& name,
                                          engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                          engine::Color colour);
    /// A centred text between the anchors; it lets taps through to what is under it.
    static engine::Text& AnchoredLabel(engine::GameObject& parent, const std::string& name,
                                       const std::string& text, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, float fontSize,
                                       engine::Color colour = kInkColour);
    /// A coloured button between the anchors with a centred label child named "Label".
    static engine::Button& AnchoredButton(engine::GameObject& parent, const std::string& name,
                                          const std::string& label, engine::Vector2 anchorMin,
                                          engine::Vector2 anchorMax, engine::Color colour);
    /// A row with its caption on the left and an on/off switch on the right,
    /// the switch's "On" object under its "Off" one; a click flips it.
    static ToggleButton& ToggleRow(engine::GameObject& parent, const std::string& name,
                                   const std::string& caption, engine::Vector2 position);
};

}  // namespace game
