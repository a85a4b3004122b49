#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace game {

/// The attention pulse of a button: while enabled its object's scale swells
/// and settles once every periodSeconds; disabled, the scale returns to what
/// it was. The board screen's back button uses it when the story task can be
/// paid. A component on the button; lives as long as it.
class ButtonPulse final : public engine::Behaviour {
public:
    float periodSeconds = 0.9f;  // one swell and settle, game time; > 0
    float amplitude = 0.08f;     // extra scale at the top of a swell

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Vector3 restScale_{1.0f, 1.0f, 1.0f};
    float phase_ = 0.0f;  // 0..1 through the current pulse
};

}  // namespace game
