#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

/// The settings and controls every tween handle shares (Tween and
/// TweenSequence), written fluently: `Tweens::Move(t, p, 0.3f).SetEase(Ease::OutBack).OnComplete(f)`.
/// Settings are meant for a tween that has not begun yet; controls work at
/// any time. Every call on an empty handle, or on a dead tween, does nothing.
template <class Self>
class TweenSettings {
public:
    Self& SetEase(Ease ease) {
        if (TweenCore* c = core()) {
            c->ease = ease;
            c->curve.reset();
        }
        return self();
    }
    /// Back eases: how far past the ends they swing. Elastic eases: the period.
    Self& SetEase(Ease ease, float overshootOrPeriod) {
        if (TweenCore* c = core()) {
            c->ease = ease;
            c->curve.reset();
            if (ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic) {
                c->period = overshootOrPeriod;
            } else {
                c->overshoot = overshootOrPeriod;
            }
        }
        return self();
    }
    /// Progress read from a curve over 0..1 (it may overshoot).
    Self& SetEase(const AnimationCurve& curve) {
        if (TweenCore* c = core()) c->curve = curve;
        return self();
    }
    Self& SetDelay(float seconds) {
        if (TweenCore* c = core()) c->delay = seconds > 0.0f ? seconds : 0.0f;
        return self();
    }
    /// `loops` plays in all; -1 loops without end (0 counts as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (TweenCore* c = core()) {
            c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c->loopType = type;
        }
        return self();
    }
    /// true: runs on real frame time, also while the time scale is 0.
    Self& SetUpdate(bool unscaledTime) {
        if (TweenCore* c = core()) c->unscaled = unscaledTime;
        return self();
    }
    /// The end value becomes an offset from the start value. Call before From.
    Self& SetRelative(bool relative = true) {
        if (TweenCore* c = core()) c->relative = relative;
        return self();
    }
    /// Swaps the ends: jumps to the given value now and tweens back to the
    /// current one. Value tweens only.
    Self& From() {
        if (TweenCore* c = core()) c->MakeFrom();
        return self();
    }

    Self& OnStart(std::function<void()> callback) { return Set(&TweenCore::onStart, std::move(callback)); }
    Self& OnUpdate(std::function<void()> callback) { return Set(&TweenCore::onUpdate, std::move(callback)); }
    Self& OnStepComplete(std::function<void()> callback) {
        return Set(&TweenCore::onStepComplete, std::move(callback));
    }
    Self& OnComplete(std::function<void()> callback) {
        return Set(&TweenCore::onComplete, std::move(callback));
    }
    Self& OnKill(std::function<void()> callback) { return Set(&TweenCore::onKill, std::move(callback)); }

    /// Ties the tween to an engine object: it dies with it (checked every
    /// frame, before any write) and Tweens::Kill(object) stops it.
    Self& SetTarget(const Object* object) {
        if (TweenCore* c = core()) {
            if (object == nullptr) {
                c->SetTarget(nullptr, nullptr);
            } else {
                c->SetTarget(dynamic_cast<const void*>(object), object->Life());
            }
        }
        return self();
    }
    /// A transform counts as itself for Kill, and lives as long as its object.
    Self& SetTarget(const Transform* transform) {
        if (TweenCore* c = core()) {
            if (transform == nullptr) {
                c->SetTarget(nullptr, nullptr);
            } else {
                c->SetTarget(transform, transform->gameObject().Life());
            }
        }
        return self();
    }
    /// Any other key, only for Tweens::Kill; its life is not watched.
    Self& SetTarget(const void* key) {
        if (TweenCore* c = core()) c->SetTarget(key, nullptr);
        return self();
    }

    /// Stops it; with `complete` it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false) {
        if (TweenCore* c = core()) c->Kill(complete);
    }
    void Complete() { Kill(true); }
    void Pause() {
        if (TweenCore* c = core()) c->playing = false;
    }
    void Play() {
        if (TweenCore* c = core()) c->playing = true;
    }

    bool IsActive() const { return core() != nullptr && core()->IsActive(); }
    bool IsPlaying() const { return IsActive() && core()->playing; }
    bool IsComplete() const { return core() != nullptr && core()->IsComplete(); }
    /// Seconds since it began, delay included.
    float Elapsed() const { return core() != nullptr ? core()->Position() : 0.0f; }
    /// Seconds of one loop, or of all loops and the delay (infinite for endless loops).
    float Duration(bool includeLoops = false) const {
        if (core() == nullptr) return 0.0f;
        return includeLoops ? core()->FullDuration() : core()->duration;
    }
    int CompletedLoops() const { return core() != nullptr ? core()->CompletedLoops() : 0; }

    explicit operator bool() const { return core() != nullptr; }

    /// Engine-internal: the shared state behind the handle.
    const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
    TweenSettings() = default;
    explicit TweenSettings(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    TweenCore* core() const { return core_.get(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& Set(std::function<void()> TweenCore::*slot, std::function<void()> callback) {
        if (TweenCore* c = core()) c->*slot = std::move(callback);
        return self();
    }

    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
