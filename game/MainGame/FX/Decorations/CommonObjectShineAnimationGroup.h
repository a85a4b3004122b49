#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/FX/Decorations/ObjectShineAnimation.h"

namespace game {

/// A group of pictures that shine in turn.
struct BunchObjectShineAnimation {
    std::vector<engine::Weak<ObjectShineAnimation>> animList;
};

/// Sweeps a highlight across groups of pictures, one picture after another
/// and one group after another, in an endless cycle that starts whenever
/// the component is enabled (a shining Play button, a gift box). Hidden
/// pictures are skipped without their wait. The pictures' materials are
/// copied at the first enable only. Waits are in game seconds.
class CommonObjectShineAnimationGroup final : public engine::Behaviour {
public:
    std::vector<BunchObjectShineAnimation> bunchAnimList;
    float delayTime = 0.3f;            // after each group
    float individualDelayTime = 0.1f;  // after each picture
    float waitTime = 2.0f;             // after the last group, before the cycle repeats
    bool isInit = false;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CommonObjectShineAnimationGroup>(*this);
    }

protected:
    void OnEnable() override;

private:
    engine::Routine Cycle();
};

}  // namespace game
