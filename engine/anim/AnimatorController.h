#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// The kind of an animator parameter.
enum class AnimatorParameterType { Trigger, Bool, Float, Int };

/// A named parameter with its starting value.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// How a transition condition tests its parameter.
enum class ConditionMode {
    If,        // a set trigger, or a true bool
    IfNot,     // a false bool
    Greater,   // float or int above threshold
    Less,      // float or int below threshold
    Equals,    // int equal to threshold
    NotEqual,  // int not equal to threshold
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

/// A move from one state (or from any state) to another, taken on the first
/// frame at which every condition holds and, with an exit time, once the
/// source state has run that far. Triggers it tests are used up when taken.
struct AnimatorTransition {
    std::string from;  // a state name, or empty for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of the source state
    float duration = 0.0f;             // cross-fade seconds
    bool canTransitionToSelf = false;  // any-state transitions only
};

/// A named state: a clip played at a speed.
struct AnimatorState {
    std::string name;
    std::string clip;    // name of a clip of the controller
    float speed = 1.0f;  // times the animator's speed
};

/// A small state machine of clips: states, transitions and parameters. Loaded
/// from content and shared (shared_ptr) by every Animator that plays it; it
/// holds no play state of its own, so one controller serves many objects.
class AnimatorController final {
public:
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;  // empty: the first state, if any

    /// Reads a controller from content JSON. Throws std::runtime_error whose
    /// message names the asset and the field on bad content.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, const std::string& assetName);

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* DefaultState() const;
    /// The first clip of that name, or none.
    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
};

}  // namespace engine
