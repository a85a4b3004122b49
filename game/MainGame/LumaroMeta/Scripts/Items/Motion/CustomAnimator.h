#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/AnimationKeyData.h"

namespace game {

/// Moves, turns and scales an object through its keys, one transition per
/// pair of neighbouring keys, each blended along the curve; then loops or
/// runs its end action. Its routine runs on its own object. Content gives it
/// at least two keys.
class CustomAnimator final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> objTransform;  // the animated object
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool isLooping = false;
    bool isPlayOnEnable = false;
    std::vector<AnimationKeyData> animationKeys;
    std::function<void()> onAnimationEnd;

    /// Keeps the end action and starts from key 0.
    void StartAnimation(std::function<void()> onEnd);
    void StartStateTransition(int index);
    void OnAnimationOver();

protected:
    void OnEnable() override;

private:
    engine::Routine Transition(int index);
};

}  // namespace game
