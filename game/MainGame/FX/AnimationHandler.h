#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/FX/CounterAnimation.h"
#include "game/MainGame/Managers/Manager.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// Calls actions after a delay or after an animator clip's length, and holds
/// the shared CounterAnimation. The waits run on the handler's own object,
/// so they go on when the caller's object is switched off. One for the whole
/// run; reach it through AnimationHandler::Instance().
class AnimationHandler final : public Manager<AnimationHandler> {
public:
    engine::Weak<CounterAnimation> counterAnimation;  // set by the scene; may be on another object

    /// The start-up scene's handler with the shared counter beside it, on an
    /// object of their own that lives for the whole run.
    static AnimationHandler& AddTo(engine::Scene& scene);

    /// Waits the length of the named clip (0 when the controller has none),
    /// then calls action (may be empty). A zero wait still waits one frame.
    void WaitAndCall(const engine::Animator& animator, std::string_view clipName,
                     std::function<void()> action);
    void WaitAndCall(float seconds, std::function<void()> action);
    /// Plays the state on animator (may be null) and calls action after its
    /// clip's length; with no animator or no handler, action runs at once.
    static void PlayAndCall(engine::Animator* animator, const std::string& state,
                            std::function<void()> action);
    /// Seconds of the controller's first clip named exactly clipName; 0 when none.
    static float GetAnimatorClipLength(const engine::Animator& animator, std::string_view clipName);

private:
    static engine::Routine Wait(float seconds, std::function<void()> action);
};

}  // namespace game
