#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Slider.h"

namespace engine {
class Text;
}

namespace game {

/// A slider with a "value/maximum" label that can count up or down to a new
/// value (the progress buttons of live events). The count belongs to this
/// bar and stops when its object is switched off. On the bar's object.
class FillBar final : public engine::Behaviour {
public:
    static constexpr float kCountSeconds = 1.0f;  // a whole count, game time
    static constexpr int kStepsPerSecond = 8;     // count steps; each slides the slider for 1/8 s

    engine::Weak<engine::Slider> _slider;  // required

    /// Sets the slider at once; the label (when given) shows the slider's
    /// value rounded up, "/", and maxValue.
    void SetFillValue(engine::Text* progressText, int fillValue, int maxValue);
    void SetFillValue(int fillValue, int maxValue);  // the slider only
    /// Counts from the slider's whole value to fillValue over kCountSeconds,
    /// then runs endAction (may be empty). A count still running is replaced.
    void StartFillValue(engine::Text* progressText, int fillValue, int maxValue,
                        std::function<void()> endAction);

    /// A horizontal bar that takes no taps, between anchorMin and anchorMax of
    /// parent: a track of trackColour and a fill of fillColour, empty.
    static FillBar& Template(engine::GameObject& parent, const std::string& name, engine::Vector2 anchorMin,
                             engine::Vector2 anchorMax, engine::Color trackColour, engine::Color fillColour);

    std::unique_ptr<engine::Component> Clone() const override;

private:
    engine::Slider& Slider() const;
    engine::Routine Count(engine::Weak<engine::Text> label, int target, std::function<void()> endAction);
    engine::Routine Slide(engine::Weak<engine::Text> label, float from, int to);

    engine::RoutineHandle count_;
};

}  // namespace game
