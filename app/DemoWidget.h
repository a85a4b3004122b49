#pragma once
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/runner/ScreenRect.h"

namespace app {

/// One thing the demo scene shows: a coloured panel, a sprite or a line of
/// text in a rectangle of the logical screen. DemoScene's drawer paints every
/// active one in tree order; its probe reports rect and label to the runner.
/// Lives on the demo's objects until the game's scenes replace the demo.
class DemoWidget final : public engine::Behaviour {
public:
    engine::ScreenRect rect;                        // logical pixels, origin bottom-left, y up
    engine::Color colour = engine::Color::White();  // panel fill, or sprite tint
    std::string sprite;                             // a SpriteLibrary name; empty = a plain panel
    std::string label;                              // drawn centred; empty = none
    std::optional<engine::ScreenRect> clip;         // drawn only inside (a scroll list's viewport)
    float bobPixels = 0.0f;                         // up-and-down swing, so frames differ
    float bobSeconds = 2.0f;                        // one swing, game time

    /// Where it is drawn this frame: rect moved by the swing.
    engine::ScreenRect DrawnRect() const;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DemoWidget>(*this); }

protected:
    void Update() override;

private:
    float phase_ = 0.0f;  // 0..1 through the swing
};

}  // namespace app
