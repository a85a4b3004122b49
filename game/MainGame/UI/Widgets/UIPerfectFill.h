#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// A progress bar drawn by pulling the right edge of a stretched rectangle
/// in: the bar of loading, experience, downloads, task segments and event
/// popups. Never animates by itself; whoever owns the screen calls Fill. On
/// the bar's object, set up by the screen's template.
class UIPerfectFill final : public engine::Behaviour {
public:
    float totalWidth = 1.0f;                             // right inset at an empty bar, canvas units
    float fill = 0.0f;                                   // last amount shown, minFill..1
    float minFill = 0.0f;                                // the least amount shown, so a bar never looks empty
    float rightClamp = 0.0f;                             // right inset at a full bar
    engine::Weak<engine::RectTransform> _rectTransform;  // the moving rectangle; none: this object's
    engine::Vector2 offset;                              // kept for the content; Fill does not read it
    float zero = 0.0f;                                   // kept for the content; Fill does not read it
    float minusOne = -1.0f;                              // sign of the inset (multiplied in)

    /// Clamps amount to minFill..1, keeps it in `fill` and moves the right edge.
    void Fill(float amount);
    float FillValue() const { return fill; }
    void SetMinFill(float value) { minFill = value; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<UIPerfectFill>(*this);
    }

private:
    engine::RectTransform* Target();
};

}  // namespace game
