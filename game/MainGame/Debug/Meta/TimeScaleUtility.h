#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace game {

/// The tester's game speed: one step up or down of the engine's time scale,
/// kept within kMinScale..kMaxScale. Everything on scaled game time runs
/// faster with it, the tester gestures' windows included. Lives on its row in
/// a tester panel; its label shows the speed.
class TimeScaleUtility final : public engine::Behaviour {
public:
    static constexpr float kMinScale = 1.0f;
    static constexpr float kMaxScale = 10.0f;

    engine::Weak<engine::Text> speedText;  // "Speed x{0}"; set by the template, may be empty

    void OnIncreaseClick();
    void OnDecreseClick();

    /// Builds the row (DecreaseButton, SpeedText, IncreaseButton) centred at (x, y) in the parent.
    static TimeScaleUtility& Template(engine::GameObject& parent, float x, float y);

protected:
    void OnEnable() override;  // another panel may have changed the speed

private:
    void ShowSpeed();
};

}  // namespace game
