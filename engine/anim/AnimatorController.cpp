/*
 * Turns controller JSON into a checked AnimatorController and looks up its states, clips and
 * parameters by name. FromJson hands the text to a reader that walks the document top down,
 * building a field path such as clips[2].tracks[0].keys[1].time as it goes, so the first problem
 * found is thrown as a ContentError with the asset and the place. Clips are read before states,
 * and states and parameters before transitions, because later sections are checked against names
 * already stored in the controller. An error leaves the caller with no controller rather than a
 * half-filled one.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentError.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

/// Reads one controller document, remembering the asset name for errors.
class ControllerReader final {
public:
    explicit ControllerReader(const std::string& asset) : asset_(asset) {}

    // Being noreturn, a call ends the caller's path: code after a failed check may use the pointer
    // or optional it tested without an else.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw ContentError(asset_, field, problem);
    }

    // Returns a pointer into the object, valid while the document lives. A key whose value is null
    // counts as present, so it fails the callers' type checks instead of taking the fallback.
    const json* Optional(const json& object, const char* key) const {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // The fallback is for an absent key only; a value of the wrong type fails even when the key is
    // optional. An empty string passes here, so callers that need a name test for that themselves.
    std::string String(const json& object, const char* key, const std::string& field, bool required,
                       const std::string& fallback = "") const {
        const json* value = Optional(object, key);
        if (value == nullptr) {
            if (required) Fail(field, "is missing");
            return fallback;
        }
        if (!value->is_string()) Fail(field, "must be a string");
        return value->get<std::string>();
    }

    float Number(const json& object, const char* key, const std::string& field, bool required,
                 float fallback) const {
        const json* value = Optional(object, key);
        if (value == nullptr) {
            if (required) Fail(field, "is missing");
            return fallback;
        }
        if (!value->is_number()) Fail(field, "must be a number");
        float number = value->get<float>();
        // JSON has no infinity, but a value such as 1e39 parses as a double and exceeds the float
        // range, so the check comes after the narrowing.
        if (!std::isfinite(number)) Fail(field, "must be finite");
        return number;
    }

    bool Bool(const json& object, const char* key, const std::string& field, bool fallback) const {
        const json* value = Optional(object, key);
        if (value == nullptr) return fallback;
        if (!value->is_boolean()) Fail(field, "must be true or false");
        return value->get<bool>();
    }

    // A missing list reads as an empty one; callers that need entries have to check for that
    // themselves.
    const json& Array(const json& object, const char* key, const std::string& field) const {
        // Static because the function returns a reference, which must stay valid after the call.
        static const json kEmpty = json::array();
        const json* value = Optional(object, key);
        if (value == nullptr) return kEmpty;
        if (!value->is_array()) Fail(field, "must be a list");
        return *value;
    }

    // Called before keys are looked up: find on a JSON value that is not an object reports the key
    // as absent, so a wrong type would otherwise surface as a missing field.
    void RequireObject(const json& value, const std::string& field) const {
        if (!value.is_object()) Fail(field, "must be an object");
    }

    // Accepts a short list or an object with named members. [0.5, 2] gives time 0.5 and value 2;
    // [0.5, 2, 0, 1] adds an in tangent of 0 and an out tangent of 1. In the object form time and
    // value are required, and an absent tangent becomes 0.
    Keyframe Key(const json& value, const std::string& field) const {
        if (value.is_array()) {
            if (value.size() != 2 && value.size() != 4)
                Fail(field, "must be [time, value] or [time, value, in, out]");
            for (const json& n : value) {
                if (!n.is_number()) Fail(field, "must hold numbers only");
            }
            if (value.size() == 2) return Keyframe(value[0].get<float>(), value[1].get<float>());
            return Keyframe(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                            value[3].get<float>());
        }
        RequireObject(value, field);
        Keyframe key(Number(value, "time", field + ".time", true, 0.0f),
                     Number(value, "value", field + ".value", true, 0.0f));
        key.inTangent = Number(value, "inTangent", field + ".inTangent", false, 0.0f);
        key.outTangent = Number(value, "outTangent", field + ".outTangent", false, 0.0f);
        return key;
    }

    // Resolves the property name, reads the keys in document order, then shapes their tangents
    // before the curve takes the keys over. The path may be left out, but a track without keys is
    // refused.
    AnimationTrack Track(const json& value, const std::string& field) const {
        RequireObject(value, field);
        AnimationTrack track;
        track.path = String(value, "path", field + ".path", false);
        std::string propertyName = String(value, "property", field + ".property", true);
        std::optional<AnimatedProperty> property = PropertyFromName(propertyName);
        if (!property) Fail(field + ".property", "names no known property: '" + propertyName + "'");
        track.property = *property;

        std::string interpolation = String(value, "interpolation", field + ".interpolation", false, "Linear");
        if (interpolation != "Linear" && interpolation != "Smooth" && interpolation != "Constant")
            Fail(field + ".interpolation", "must be Linear, Smooth or Constant");
        // Active tracks are stepped whatever they ask for. This follows the check above, so an
        // unknown interpolation name still fails for them.
        if (track.property == AnimatedProperty::Active) interpolation = "Constant";

        const json& keysJson = Array(value, "keys", field + ".keys");
        if (keysJson.empty()) Fail(field + ".keys", "is empty");
        std::vector<Keyframe> keys;
        std::vector<bool> explicitTangents;
        for (size_t i = 0; i < keysJson.size(); ++i) {
            const json& key = keysJson[i];
            keys.push_back(Key(key, field + ".keys[" + std::to_string(i) + "]"));
            // Naming one tangent is enough to count as explicit: {"time": 1, "value": 2,
            // "inTangent": 3} keeps its out tangent at 0 instead of getting a computed slope.
            explicitTangents.push_back(
                (key.is_array() && key.size() == 4) ||
                (key.is_object() && (key.contains("inTangent") || key.contains("outTangent"))));
        }
        ShapeTangents(keys, explicitTangents, interpolation);
        track.curve = AnimationCurve(std::move(keys));
        return track;
    }

    // Keys written as bare (time, value) pairs get the slopes of their
    // interpolation; keys that name tangents keep theirs.
    static void ShapeTangents(std::vector<Keyframe>& keys, const std::vector<bool>& explicitTangents,
                              const std::string& interpolation) {
        const float kStep = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < keys.size(); ++i) {
            if (explicitTangents[i]) continue;
            if (interpolation == "Smooth") continue;  // flat tangents: eased in and out
            if (interpolation == "Constant") {
                keys[i].inTangent = kStep;
                keys[i].outTangent = kStep;
                continue;
            }
            // Linear: each side takes the slope of the line to its neighbour. For (0, 0), (2, 1),
            // (3, 5) the middle key gets in 0.5 and out 4. The first key's in and the last key's
            // out have no neighbour and stay as they were; neighbours at the same time are
            // skipped, as the division would be by zero.
            if (i > 0 && keys[i].time != keys[i - 1].time)
                keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
            if (i + 1 < keys.size() && keys[i + 1].time != keys[i].time)
                keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        }
    }

    // The length comes from the content, not from the last key, and may be 0. A clip without
    // tracks is accepted too.
    AnimationClip Clip(const json& value, const std::string& field) const {
        RequireObject(value, field);
        AnimationClip clip;
        clip.name = String(value, "name", field + ".name", true);
        if (clip.name.empty()) Fail(field + ".name", "is empty");
        clip.length = Number(value, "length", field + ".length", true, 0.0f);
        if (clip.length < 0.0f) Fail(field + ".length", "must be 0 or more");
        clip.loop = Bool(value, "loop", field + ".loop", false);
        const json& tracks = Array(value, "tracks", field + ".tracks");
        for (size_t i = 0; i < tracks.size(); ++i)
            clip.tracks.push_back(Track(tracks[i], field + ".tracks[" + std::to_string(i) + "]"));
        return clip;
    }

    // Reads only the default that suits the declared type; on a Trigger a default member is
    // ignored.
    AnimatorParameter Parameter(const json& value, const std::string& field) const {
        RequireObject(value, field);
        AnimatorParameter parameter;
        parameter.name = String(value, "name", field + ".name", true);
        if (parameter.name.empty()) Fail(field + ".name", "is empty");
        std::string type = String(value, "type", field + ".type", true);
        const std::string defaultField = field + ".default";
        if (type == "Trigger") {
            parameter.type = AnimatorParameterType::Trigger;
        } else if (type == "Bool") {
            parameter.type = AnimatorParameterType::Bool;
            parameter.defaultBool = Bool(value, "default", defaultField, false);
        } else if (type == "Float") {
            parameter.type = AnimatorParameterType::Float;
            parameter.defaultFloat = Number(value, "default", defaultField, false, 0.0f);
        } else if (type == "Int") {
            parameter.type = AnimatorParameterType::Int;
            // Read as a number first, so that 3.0 is accepted as 3 while 2.5 is refused; the cast
            // below then has no fraction to drop.
            float number = Number(value, "default", defaultField, false, 0.0f);
            if (number != std::floor(number)) Fail(defaultField, "must be a whole number");
            parameter.defaultInt = static_cast<int>(number);
        } else {
            Fail(field + ".type", "must be Trigger, Bool, Float or Int");
        }
        return parameter;
    }

    // Needs the controller's parameters to be filled in already: the declared type of the named
    // one decides which modes are allowed.
    AnimatorCondition Condition(const json& value, const std::string& field,
                                const AnimatorController& controller) const {
        RequireObject(value, field);
        AnimatorCondition condition;
        condition.parameter = String(value, "parameter", field + ".parameter", true);
        const AnimatorParameter* parameter = controller.FindParameter(condition.parameter);
        if (parameter == nullptr)
            Fail(field + ".parameter", "names no parameter: '" + condition.parameter + "'");
        std::string mode = String(value, "mode", field + ".mode", false, "If");
        struct Mode {
            const char* name;
            ConditionMode mode;
        };
        static constexpr Mode kModes[] = {
            {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
            {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
            {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
        bool known = false;
        for (const Mode& m : kModes) {
            if (mode == m.name) {
                condition.mode = m.mode;
                known = true;
            }
        }
        if (!known) Fail(field + ".mode", "must be If, IfNot, Greater, Less, Equals or NotEqual");
        // Because mode defaults to If, a condition on a Float or Int parameter has to spell its
        // mode out: without one, fits stays false and the load fails. Equals on a Float fails as
        // well, since floats take only Greater and Less.
        bool fits = false;
        switch (parameter->type) {
            case AnimatorParameterType::Trigger:
                fits = condition.mode == ConditionMode::If;
                break;
            case AnimatorParameterType::Bool:
                fits = condition.mode == ConditionMode::If || condition.mode == ConditionMode::IfNot;
                break;
            case AnimatorParameterType::Float:
                fits = condition.mode == ConditionMode::Greater || condition.mode == ConditionMode::Less;
                break;
            case AnimatorParameterType::Int:
                fits = condition.mode != ConditionMode::If && condition.mode != ConditionMode::IfNot;
                break;
        }
        if (!fits)
            Fail(field + ".mode", "'" + mode + "' does not suit parameter '" + condition.parameter + "'");
        // Optional whatever the mode, so Greater without a threshold compares against 0.
        condition.threshold = Number(value, "threshold", field + ".threshold", false, 0.0f);
        return condition;
    }

    // Checks both ends against the states already read, so a stored from is either empty or the
    // name of a state, and to is the name of a state.
    AnimatorTransition Transition(const json& value, const std::string& field,
                                  const AnimatorController& controller) const {
        RequireObject(value, field);
        AnimatorTransition transition;
        transition.from = String(value, "from", field + ".from", false);
        // "Any", an empty from and a missing one all mean any state and are stored as empty. The
        // test comes before the lookup, so "Any" is not searched for among the states.
        if (transition.from == "Any") transition.from.clear();
        if (!transition.from.empty() && controller.FindState(transition.from) == nullptr)
            Fail(field + ".from", "names no state: '" + transition.from + "'");
        transition.to = String(value, "to", field + ".to", true);
        if (controller.FindState(transition.to) == nullptr)
            Fail(field + ".to", "names no state: '" + transition.to + "'");
        // The key's presence switches the exit time on, so an exitTime of 0 still counts as having
        // one and the 1.0 fallback below goes unused. A null is present too, and fails as not
        // being a number.
        if (const json* exit = Optional(value, "exitTime")) {
            (void)exit;
            transition.hasExitTime = true;
            transition.exitTime = Number(value, "exitTime", field + ".exitTime", true, 1.0f);
            if (transition.exitTime < 0.0f) Fail(field + ".exitTime", "must be 0 or more");
        }
        transition.duration = Number(value, "duration", field + ".duration", false, 0.0f);
        if (transition.duration < 0.0f) Fail(field + ".duration", "must be 0 or more");
        transition.canTransitionToSelf =
            Bool(value, "canTransitionToSelf", field + ".canTransitionToSelf", false);
        const json& conditions = Array(value, "conditions", field + ".conditions");
        for (size_t i = 0; i < conditions.size(); ++i)
            transition.conditions.push_back(
                Condition(conditions[i], field + ".conditions[" + std::to_string(i) + "]", controller));
        // Without either it would be taken on every frame.
        if (transition.conditions.empty() && !transition.hasExitTime)
            Fail(field + ".conditions", "is empty and the transition has no exitTime");
        return transition;
    }

    std::shared_ptr<AnimatorController> Read(std::string_view text) const {
        // The last argument turns parse exceptions off: bad text comes back as a discarded value,
        // which is then reported through Fail like the other errors.
        json document = json::parse(text.begin(), text.end(), nullptr, false);
        if (document.is_discarded()) Fail("(document)", "is not valid JSON");
        RequireObject(document, "(document)");
        auto controller = std::make_shared<AnimatorController>();

        const json& clips = Array(document, "clips", "clips");
        for (size_t i = 0; i < clips.size(); ++i)
            controller->clips.push_back(Clip(clips[i], "clips[" + std::to_string(i) + "]"));

        const json& states = Array(document, "states", "states");
        for (size_t i = 0; i < states.size(); ++i) {
            const std::string field = "states[" + std::to_string(i) + "]";
            RequireObject(states[i], field);
            AnimatorState state;
            state.name = String(states[i], "name", field + ".name", true);
            if (state.name.empty()) Fail(field + ".name", "is empty");
            // Tested before the state is added, or it would find itself.
            if (controller->FindState(state.name) != nullptr)
                Fail(field + ".name", "repeats state '" + state.name + "'");
            // A state without a clip member plays the clip that shares its name: {"name": "Idle"}
            // needs a clip called Idle.
            state.clip = String(states[i], "clip", field + ".clip", false, state.name);
            if (controller->FindClip(state.clip) == nullptr)
                Fail(field + ".clip", "names no clip: '" + state.clip + "'");
            state.speed = Number(states[i], "speed", field + ".speed", false, 1.0f);
            controller->states.push_back(std::move(state));
        }

        controller->defaultState = String(document, "defaultState", "defaultState", false);
        // An empty name is let through, even with no states at all; DefaultState settles what it
        // means when asked.
        if (!controller->defaultState.empty() && controller->FindState(controller->defaultState) == nullptr)
            Fail("defaultState", "names no state: '" + controller->defaultState + "'");

        const json& parameters = Array(document, "parameters", "parameters");
        for (size_t i = 0; i < parameters.size(); ++i) {
            const std::string field = "parameters[" + std::to_string(i) + "]";
            AnimatorParameter parameter = Parameter(parameters[i], field);
            if (controller->FindParameter(parameter.name) != nullptr)
                Fail(field + ".name", "repeats parameter '" + parameter.name + "'");
            controller->parameters.push_back(std::move(parameter));
        }

        // Read last, since transitions refer to states and, through their conditions, to
        // parameters. Document order is kept.
        const json& transitions = Array(document, "transitions", "transitions");
        for (size_t i = 0; i < transitions.size(); ++i)
            controller->transitions.push_back(
                Transition(transitions[i], "transitions[" + std::to_string(i) + "]", *controller));
        return controller;
    }

private:
    // A reference, so the asset name must outlive the reader. FromJson meets this by using a
    // temporary reader that is gone before its argument is.
    const std::string& asset_;
};

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 const std::string& assetName) {
    return ControllerReader(assetName).Read(text);
}

// Scans in order and compares names exactly, case included. The pointer leads into the states
// vector, so adding or removing states can invalidate it; the clip and parameter lookups below
// work the same way.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

// A named default that matches no state gives null rather than the first state. FromJson refuses
// such content, but the field is public and can be changed after loading.
const AnimatorState* AnimatorController::DefaultState() const {
    if (!defaultState.empty()) return FindState(defaultState);
    return states.empty() ? nullptr : &states.front();
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const AnimatorParameter& parameter : parameters) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

}  // namespace engine
