#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/IAnimatedAlpha.h"
#include "engine/anim/IAnimatedColor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"

namespace engine {

/// Plays the states of an AnimatorController on its object and the children
/// its clips name: one layer, transitions on triggers, bools, numbers and exit
/// times, cross-fades, and a report when a state has played through. Lives on
/// the animated object as long as the object; while active and enabled it is
/// stepped once per frame after the behaviours' Update (FramePhase::AfterUpdate).
///
/// A state is entered at once by Play or CrossFade, so the current state info
/// names it straight after the call; its pose is written at the next step.
/// During a cross-fade the current state is already the new one, and its
/// values blend from the pose the targets had when the fade began. The play
/// state is kept while the animator is disabled; the controller's default
/// state starts on the first step that finds no state.
class Animator final : public Behaviour {
public:
    std::shared_ptr<AnimatorController> controller;  // shared; may be swapped, which restarts
    float speed = 1.0f;                              // times every state's own speed; 0 holds the pose
    bool useUnscaledTime = false;  // step with unscaled time (menus while the game is paused)

    /// Raised once each time a non-looping state reaches its end (normalised
    /// time 1), with the state's name. Looping states never raise it; playing
    /// the state again arms it again.
    Event<const std::string&> onStateEnd;

    Animator() = default;
    /// Copies the controller, settings and parameter values; not the listeners
    /// nor the play state, which start afresh.
    Animator(const Animator& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Animator>(*this); }

    /// A stable hash of a state name (32-bit FNV-1a), the same in every run.
    static int StringToHash(std::string_view name);

    /// Enters the state now, at normalizedTime (0 = its start), restarting it
    /// when it already plays. An unknown name logs a warning and changes nothing.
    /// Only layer 0 exists.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    /// Enters the state and blends into its pose over `duration` seconds.
    void CrossFade(std::string_view stateName, float duration, int layer = 0, float normalizedTime = 0.0f);
    bool HasState(std::string_view stateName) const;

    // Parameters. A name the controller does not declare logs a warning and is
    // kept anyway; reading an unknown name gives false or 0.
    void SetTrigger(std::string_view name);  // stays set until a transition uses it
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    /// The state playing on layer 0; an empty info (hash 0) with no state or
    /// for any other layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    /// Seconds of the controller's first clip of that name; 0 when none has it.
    float GetClipLength(std::string_view clipName) const;
    /// The controller's clips in order; empty without a controller.
    std::vector<AnimatorClipInfo> Clips() const;

    /// Finds the current clip's targets again (after children were added or renamed).
    void Rebind();
    /// Advances by `seconds` of the animator's clock and writes the pose:
    /// what the frame system does each frame.
    void Step(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        AnimatorParameterType type = AnimatorParameterType::Trigger;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;  // also a trigger's set flag
    };
    struct Binding {
        Weak<GameObject> target;
        Weak<IAnimatedColor> color;
        Weak<IAnimatedAlpha> alpha;
    };

    void EnsureBound();
    Parameter& Param(std::string_view name, AnimatorParameterType type);
    const Parameter* FindParam(std::string_view name) const;
    const AnimatorState* CurrentState() const;
    const AnimationClip* CurrentClip() const;
    float NormalizedTime() const;
    void Enter(int stateIndex, float normalizedTime, float fadeSeconds);
    void ReportEnd();
    bool TakeTransition();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ApplyPose();
    float ReadValue(const AnimationTrack& track, const Binding& binding) const;
    void WriteValue(const AnimationTrack& track, const Binding& binding, float value);

    std::shared_ptr<AnimatorController> bound_;  // the controller the play state belongs to
    std::map<std::string, Parameter, std::less<>> parameters_;
    int state_ = -1;             // index in bound_->states; -1 = none
    int clip_ = -1;              // index in bound_->clips; -1 = the state has no clip
    float stateSeconds_ = 0.0f;  // clip seconds played in the state
    bool endReported_ = false;
    float fadeSeconds_ = 0.0f;  // 0 = no fade
    float fadeElapsed_ = 0.0f;
    std::vector<float> fadeFrom_;    // per track of clip_
    std::vector<Binding> bindings_;  // per track of clip_
};

}  // namespace engine
