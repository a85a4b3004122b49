/*
 * Runs a state machine over a controller's clips and writes the sampled curves onto the animator's
 * object and those below it. Step is the path of a frame: bind the controller, enter the default
 * state or advance the clocks, report an end, take at most one transition, then pose. Play,
 * CrossFade and transitions all go through Enter, which restarts the clock, resolves the track
 * targets and captures the values a fade starts from. State and clip are indices into the bound
 * controller, so a changed controller has to pass through EnsureBound before they mean anything.
 */
#include "engine/anim/Animator.h"

#include <cstdint>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Hash 0 stands for "no state" and matches no name.
    return shortNameHash != 0 && shortNameHash == Animator::StringToHash(name);
}

// Settings and parameter values are copied, playback is not: the bindings point at the other
// animator's objects, so the copy has to enter a state and bind for itself. End listeners are not
// carried over either.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller(other.controller),
      speed(other.speed),
      useUnscaledTime(other.useUnscaledTime),
      parameters_(other.parameters_) {}

// 32-bit FNV-1a. The unsigned char cast keeps bytes above 127 from being sign-extended over the
// whole hash, and the unsigned type lets the product wrap. The returned int may be negative.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::OnEnable() {
    AnimatorSystem::Add(*this);
}

void Animator::OnDisable() {
    AnimatorSystem::Remove(*this);
}

// ---- controller and parameters ----

void Animator::EnsureBound() {
    // A swap is noticed by comparing with the controller bound last, so editing the same
    // controller in place resets nothing.
    if (controller == bound_) return;
    bound_ = controller;
    // The old indices and bindings belong to the previous controller; -1 makes the next Step enter
    // the new default state.
    state_ = -1;
    clip_ = -1;
    bindings_.clear();
    fadeFrom_.clear();
    fadeSeconds_ = 0.0f;
    if (bound_ == nullptr) return;
    for (const AnimatorParameter& declared : bound_->parameters) {
        // A value set earlier, before a controller was assigned or under the previous one, wins
        // over the declared default and keeps its type.
        if (parameters_.contains(declared.name)) continue;
        Parameter& p = parameters_[declared.name];
        p.type = declared.type;
        p.floatValue = declared.defaultFloat;
        p.intValue = declared.defaultInt;
        p.boolValue = declared.defaultBool;
    }
}

Animator::Parameter& Animator::Param(std::string_view name, AnimatorParameterType type) {
    EnsureBound();
    auto it = parameters_.find(name);
    // An unknown name is created, so the warning comes once per name and later calls find it. With
    // no controller bound there is nothing to check against, and the value waits for one. An
    // existing parameter keeps its type, whichever setter asks.
    if (it == parameters_.end()) {
        if (bound_ != nullptr) {
            Log::Warning("Animator on '" + gameObject().Path() + "': the controller has no parameter '" +
                         std::string(name) + "'");
        }
        it = parameters_.emplace(std::string(name), Parameter{}).first;
        it->second.type = type;
    }
    return it->second;
}

// Does not bind, so the getters see declared defaults only after a setter, CrossFade or Step has
// bound the controller.
const Animator::Parameter* Animator::FindParam(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(std::string_view name) {
    // Stays set until TakeTransition takes a transition with a condition on it, or ResetTrigger
    // clears it.
    Param(name, AnimatorParameterType::Trigger).boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    Param(name, AnimatorParameterType::Trigger).boolValue = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    Param(name, AnimatorParameterType::Bool).boolValue = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p != nullptr && p->boolValue;
}

void Animator::SetFloat(std::string_view name, float value) {
    Param(name, AnimatorParameterType::Float).floatValue = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p == nullptr ? 0.0f : p->floatValue;
}

void Animator::SetInteger(std::string_view name, int value) {
    Param(name, AnimatorParameterType::Int).intValue = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p == nullptr ? 0 : p->intValue;
}

// ---- states ----

const AnimatorState* Animator::CurrentState() const {
    if (bound_ == nullptr || state_ < 0 || state_ >= static_cast<int>(bound_->states.size())) return nullptr;
    return &bound_->states[static_cast<size_t>(state_)];
}

const AnimationClip* Animator::CurrentClip() const {
    if (bound_ == nullptr || clip_ < 0 || clip_ >= static_cast<int>(bound_->clips.size())) return nullptr;
    return &bound_->clips[static_cast<size_t>(clip_)];
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    // A missing or zero-length clip counts as finished, so its end is reported and exit times up
    // to 1 pass. Otherwise the result is not wrapped, even for loops: 3 s into a 2 s clip gives
    // 1.5.
    if (clip == nullptr || clip->length <= 0.0f) return 1.0f;
    return stateSeconds_ / clip->length;
}

bool Animator::HasState(std::string_view stateName) const {
    // Asks controller rather than bound_, so the answer is right even before a new controller is
    // bound.
    return controller != nullptr && controller->FindState(stateName) != nullptr;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    CrossFade(stateName, 0.0f, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float normalizedTime) {
    EnsureBound();
    if (layer != 0) {
        Log::Warning("Animator on '" + gameObject().Path() + "': only layer 0 exists");
        return;
    }
    const AnimatorState* state = bound_ == nullptr ? nullptr : bound_->FindState(stateName);
    // An unknown state leaves the current one playing.
    if (state == nullptr) {
        Log::Warning("Animator on '" + gameObject().Path() + "': no state '" + std::string(stateName) + "'");
        return;
    }
    // FindState returns a pointer into the states list, so the distance from its start is the
    // index.
    Enter(static_cast<int>(state - bound_->states.data()), normalizedTime, duration);
}

void Animator::Enter(int stateIndex, float normalizedTime, float fadeSeconds) {
    state_ = stateIndex;
    const AnimatorState& state = bound_->states[static_cast<size_t>(stateIndex)];
    const AnimationClip* clip = bound_->FindClip(state.clip);
    clip_ = clip == nullptr ? -1 : static_cast<int>(clip - bound_->clips.data());
    // Normalized time becomes seconds here: 0.5 of a 2 s clip starts at 1 s.
    stateSeconds_ = clip == nullptr ? 0.0f : normalizedTime * clip->length;
    endReported_ = false;
    // Must follow the setting of clip_, which Rebind reads through CurrentClip, and precede the
    // fade capture, which indexes bindings_.
    Rebind();
    fadeSeconds_ = fadeSeconds > 0.0f ? fadeSeconds : 0.0f;
    fadeElapsed_ = 0.0f;
    fadeFrom_.clear();
    // The fade starts from what the targets show now, not from the old clip's curves, so
    // interrupting a fade does not make them jump. Only the new clip's tracks are captured; values
    // driven by the old clip alone stay where they are.
    if (fadeSeconds_ > 0.0f && clip != nullptr) {
        for (size_t i = 0; i < clip->tracks.size(); ++i)
            fadeFrom_.push_back(ReadValue(clip->tracks[i], bindings_[i]));
    }
}

void Animator::Rebind() {
    bindings_.clear();
    const AnimationClip* clip = CurrentClip();
    if (clip == nullptr) return;
    for (const AnimationTrack& track : clip->tracks) {
        Binding binding;
        GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
        if (target != nullptr) {
            binding.target = target;
            binding.color = target->GetComponent<IAnimatedColor>();
            binding.alpha = target->GetComponent<IAnimatedAlpha>();
        }
        // Added even when the target was not found, so that bindings_[i] always belongs to
        // tracks[i].
        bindings_.push_back(std::move(binding));
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // Between a controller swap and the next bind, the indices still describe the old controller,
    // so empty info is returned.
    const AnimatorState* state = layer == 0 && controller == bound_ ? CurrentState() : nullptr;
    if (state == nullptr) return info;
    const AnimationClip* clip = CurrentClip();
    info.shortNameHash = StringToHash(state->name);
    info.normalizedTime = NormalizedTime();
    info.length = clip == nullptr ? 0.0f : clip->length;
    info.speed = state->speed;
    info.loop = clip != nullptr && clip->loop;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    // The elapsed check also ends the fade of a state without a clip, for which ApplyPose returns
    // before clearing fadeSeconds_.
    return layer == 0 && fadeSeconds_ > 0.0f && fadeElapsed_ < fadeSeconds_;
}

float Animator::GetClipLength(std::string_view clipName) const {
    if (controller == nullptr) return 0.0f;
    const AnimationClip* clip = controller->FindClip(clipName);
    return clip == nullptr ? 0.0f : clip->length;
}

std::vector<AnimatorClipInfo> Animator::Clips() const {
    std::vector<AnimatorClipInfo> clips;
    if (controller == nullptr) return clips;
    for (const AnimationClip& clip : controller->clips)
        clips.push_back({clip.name, clip.length});
    return clips;
}

// ---- the frame step ----

void Animator::Step(float seconds) {
    EnsureBound();
    if (bound_ == nullptr) return;
    // The entering step does not advance the clock, so the first pose is the clip's start however
    // long the frame was.
    if (CurrentState() == nullptr) {
        const AnimatorState* start = bound_->DefaultState();
        if (start == nullptr) return;
        Enter(static_cast<int>(start - bound_->states.data()), 0.0f, 0.0f);
    } else {
        // The state's own speed scales the clip but not the fade: with speed 2 and state speed
        // 0.5, a 0.1 s frame moves the clip 0.1 s and the fade 0.2 s.
        stateSeconds_ += seconds * speed * CurrentState()->speed;
        if (fadeSeconds_ > 0.0f) fadeElapsed_ += seconds * speed;
    }

    Weak<Animator> self(this);  // an end listener may destroy this animator at once
    ReportEnd();
    // A listener may also have disabled the animator, in which case it is neither moved on nor
    // posed.
    if (self.Get() == nullptr || !isActiveAndEnabled()) return;
    // Runs after the end report, so a trigger set by a listener can act in this same step, and
    // before the pose, so a newly entered state shows at once.
    TakeTransition();
    ApplyPose();
}

void Animator::ReportEnd() {
    const AnimationClip* clip = CurrentClip();
    // One report per entry into a state, and none for loops. A state without a clip reports on its
    // first step.
    if (endReported_ || (clip != nullptr && clip->loop) || NormalizedTime() < 1.0f) return;
    // Set before the listeners run: one that plays another state clears the flag in Enter, and
    // setting it afterwards would silence that state's end.
    endReported_ = true;
    std::string name = CurrentState()->name;  // a listener may play another state
    onStateEnd.Invoke(name);
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const Parameter* p = FindParam(condition.parameter);
        // A missing parameter fails the condition, even IfNot. A transition with no conditions
        // passes.
        if (p == nullptr) return false;
        float number =
            p->type == AnimatorParameterType::Int ? static_cast<float>(p->intValue) : p->floatValue;
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = p->boolValue;
                break;
            case ConditionMode::IfNot:
                holds = !p->boolValue;
                break;
            case ConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case ConditionMode::Equals:
                // Exact comparison: suited to integers, while a computed float must match the
                // threshold to the last bit.
                holds = number == condition.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = number != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TakeTransition() {
    const AnimatorState* current = CurrentState();
    if (current == nullptr) return false;
    // Transitions from any state come first, then the current state's own, in content order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& transition : bound_->transitions) {
            bool fromAny = transition.from.empty();
            if (fromAny != (pass == 0)) continue;
            if (!fromAny && transition.from != current->name) continue;
            // Without this, an any-state transition whose condition stays true would restart its
            // own target on every step.
            if (fromAny && transition.to == current->name && !transition.canTransitionToSelf) continue;
            // Exit time is a fraction of the clip: 0.75 of a 2 s clip opens at 1.5 s. As the time
            // is not wrapped, a loop stays past it in later rounds.
            if (transition.hasExitTime && NormalizedTime() < transition.exitTime) continue;
            if (!ConditionsHold(transition)) continue;
            // Triggers are used up only once every condition holds, so a partly met transition
            // leaves them set for another.
            for (const AnimatorCondition& condition : transition.conditions) {
                auto it = parameters_.find(condition.parameter);
                if (it != parameters_.end() && it->second.type == AnimatorParameterType::Trigger)
                    it->second.boolValue = false;
            }
            const AnimatorState* target = bound_->FindState(transition.to);
            if (target == nullptr) return false;
            Enter(static_cast<int>(target - bound_->states.data()), 0.0f, transition.duration);
            return true;
        }
    }
    return false;
}

void Animator::ApplyPose() {
    const AnimationClip* clip = CurrentClip();
    // The count check keeps bindings_[i] in range if the clip's tracks changed since Rebind.
    if (clip == nullptr || bindings_.size() != clip->tracks.size()) return;
    // At 2.5 s, a 2 s loop samples 0.5 s, while a clip that does not loop holds its value at 2 s.
    float t = clip->loop && clip->length > 0.0f ? Repeat(stateSeconds_, clip->length)
                                                : Clamp(stateSeconds_, 0.0f, clip->length);
    bool fading = fadeSeconds_ > 0.0f && fadeFrom_.size() == clip->tracks.size();
    // 0.1 s into a 0.4 s fade gives 0.25: a quarter new value, three quarters captured one.
    float weight = fading ? Clamp01(fadeElapsed_ / fadeSeconds_) : 1.0f;
    for (size_t i = 0; i < clip->tracks.size(); ++i) {
        const AnimationTrack& track = clip->tracks[i];
        float value = track.curve.Evaluate(t);
        // An on/off flag has no halfway value, so Active follows the new clip from the first pose.
        // Angles wrap at 360, hence their own blend below.
        if (weight < 1.0f && track.property != AnimatedProperty::Active) {
            value = track.property == AnimatedProperty::LocalEulerZ ? LerpAngle(fadeFrom_[i], value, weight)
                                                                    : Lerp(fadeFrom_[i], value, weight);
        }
        WriteValue(track, bindings_[i], value);
    }
    // Cleared only after the full-weight pose has been written, so the fade ends exactly on the
    // clip's values.
    if (weight >= 1.0f) fadeSeconds_ = 0.0f;
}

float Animator::ReadValue(const AnimationTrack& track, const Binding& binding) const {
    GameObject* target = binding.target.Get();
    // The 0 never shows, as WriteValue skips a missing target too.
    if (target == nullptr) return 0.0f;
    const Transform& transform = target->transform();
    IAnimatedColor* color = binding.color.Get();
    // Without a colour component the channels read as 1; WriteValue then leaves colour alone.
    Color tint = color != nullptr ? color->GetAnimatedColor() : Color::White();
    switch (track.property) {
        case AnimatedProperty::LocalPositionX:
            return transform.localPosition().x;
        case AnimatedProperty::LocalPositionY:
            return transform.localPosition().y;
        case AnimatedProperty::LocalPositionZ:
            return transform.localPosition().z;
        case AnimatedProperty::LocalScaleX:
            return transform.localScale().x;
        case AnimatedProperty::LocalScaleY:
            return transform.localScale().y;
        case AnimatedProperty::LocalScaleZ:
            return transform.localScale().z;
        case AnimatedProperty::LocalEulerZ:
            return transform.localEulerAngles().z;
        case AnimatedProperty::ColorR:
            return tint.r;
        case AnimatedProperty::ColorG:
            return tint.g;
        case AnimatedProperty::ColorB:
            return tint.b;
        case AnimatedProperty::ColorA:
            return tint.a;
        case AnimatedProperty::Alpha:
            if (IAnimatedAlpha* alpha = binding.alpha.Get()) return alpha->GetAnimatedAlpha();
            return tint.a;
        case AnimatedProperty::Active:
            return target->activeSelf() ? 1.0f : 0.0f;
    }
    return 0.0f;
}

void Animator::WriteValue(const AnimationTrack& track, const Binding& binding, float value) {
    GameObject* target = binding.target.Get();
    // Looked up at each write, since the object may have been destroyed after Rebind.
    if (target == nullptr) return;
    Transform& transform = target->transform();
    // Both are read whole so that changing one axis keeps the others. Position and scale cases
    // break to the shared write at the end; the rest return before it.
    Vector3 position = transform.localPosition();
    Vector3 scale = transform.localScale();
    auto writeColor = [&](auto change) {
        IAnimatedColor* color = binding.color.Get();
        if (color == nullptr) return;
        // Reads the colour afresh for each channel, so a ColorG track keeps the red that a ColorR
        // track wrote just before.
        Color tint = color->GetAnimatedColor();
        change(tint);
        color->SetAnimatedColor(tint);
    };
    switch (track.property) {
        case AnimatedProperty::LocalPositionX:
            position.x = value;
            break;
        case AnimatedProperty::LocalPositionY:
            position.y = value;
            break;
        case AnimatedProperty::LocalPositionZ:
            position.z = value;
            break;
        case AnimatedProperty::LocalScaleX:
            scale.x = value;
            break;
        case AnimatedProperty::LocalScaleY:
            scale.y = value;
            break;
        case AnimatedProperty::LocalScaleZ:
            scale.z = value;
            break;
        case AnimatedProperty::LocalEulerZ: {
            Vector3 euler = transform.localEulerAngles();
            transform.SetLocalEulerAngles({euler.x, euler.y, value});
            return;
        }
        case AnimatedProperty::ColorR:
            writeColor([&](Color& c) { c.r = value; });
            return;
        case AnimatedProperty::ColorG:
            writeColor([&](Color& c) { c.g = value; });
            return;
        case AnimatedProperty::ColorB:
            writeColor([&](Color& c) { c.b = value; });
            return;
        case AnimatedProperty::ColorA:
            writeColor([&](Color& c) { c.a = value; });
            return;
        case AnimatedProperty::Alpha:
            if (IAnimatedAlpha* alpha = binding.alpha.Get()) {
                alpha->SetAnimatedAlpha(value);
                return;
            }
            writeColor([&](Color& c) { c.a = value; });
            return;
        case AnimatedProperty::Active: {
            bool active = value >= 0.5f;
            // SetActive is called only on a change, not on every frame the curve holds its value.
            if (target->activeSelf() != active) target->SetActive(active);
            return;
        }
    }
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
}

}  // namespace engine
