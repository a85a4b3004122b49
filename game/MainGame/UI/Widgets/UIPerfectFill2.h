#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Text;
}

namespace game {

/// A progress bar like UIPerfectFill with a different edge formula and an
/// optional "value/maximum" label; it keeps the amount it was given even out
/// of range. On the bar's object, set up by the screen's template.
class UIPerfectFill2 final : public engine::Behaviour {
public:
    float totalWidth = 1.0f;                             // right inset at a full bar
    float fill = 0.0f;                                   // last amount given, unclamped
    engine::Weak<engine::RectTransform> _rectTransform;  // the moving rectangle; none: this object's
    engine::Vector2 offset;                              // kept for the content; Fill does not read it
    float zero = 0.0f;                                   // right inset at an empty bar
    float minusOne = -1.0f;                              // added to the inset, not multiplied

    /// Keeps amount in `fill` and draws it clamped to 0..1.
    void Fill(float amount);
    /// Fills fillValue / maxValue and writes "fillValue/maxValue" to the label
    /// (when given). A maximum of 0 asks for nothing, so the bar shows full.
    void SetFillValue(engine::Text* progressText, int fillValue, int maxValue);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<UIPerfectFill2>(*this);
    }

private:
    engine::RectTransform* Target();
};

}  // namespace game
