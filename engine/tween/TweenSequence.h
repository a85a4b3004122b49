#pragma once
#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

/// A handle to a timeline of tweens, callbacks and pauses, made by
/// Tweens::Sequence(). Tweens added to it leave the runner and play as the
/// sequence reaches them; the sequence is one tween for loops, targets and
/// kills. Build it in the frame it is made: it first advances in the next.
class TweenSequence final : public TweenSettings<TweenSequence> {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<SequenceCore> core)
        : TweenSettings<TweenSequence>(std::move(core)) {}

    /// After everything added so far.
    TweenSequence& Append(const Tween& tween) { return Add(tween.Core(), Where::Append, 0.0f); }
    TweenSequence& Append(const TweenSequence& sequence) { return Add(sequence.Core(), Where::Append, 0.0f); }
    /// Together with the last appended tween (or interval).
    TweenSequence& Join(const Tween& tween) { return Add(tween.Core(), Where::Join, 0.0f); }
    TweenSequence& Join(const TweenSequence& sequence) { return Add(sequence.Core(), Where::Join, 0.0f); }
    /// At `seconds` from the sequence's start.
    TweenSequence& Insert(float seconds, const Tween& tween) {
        return Add(tween.Core(), Where::Insert, seconds);
    }
    TweenSequence& Insert(float seconds, const TweenSequence& sequence) {
        return Add(sequence.Core(), Where::Insert, seconds);
    }
    TweenSequence& AppendCallback(std::function<void()> callback) {
        if (SequenceCore* s = sequence()) s->AppendCallback(std::move(callback));
        return *this;
    }
    TweenSequence& InsertCallback(float seconds, std::function<void()> callback) {
        if (SequenceCore* s = sequence()) s->InsertCallback(seconds, std::move(callback));
        return *this;
    }
    TweenSequence& AppendInterval(float seconds) {
        if (SequenceCore* s = sequence()) s->AppendInterval(seconds);
        return *this;
    }
    TweenSequence& PrependInterval(float seconds) {
        if (SequenceCore* s = sequence()) s->PrependInterval(seconds);
        return *this;
    }

    /// The same sequence as a plain Tween handle.
    Tween AsTween() const { return Tween(Core()); }

private:
    enum class Where { Append, Join, Insert };
    SequenceCore* sequence() const { return static_cast<SequenceCore*>(core()); }
    TweenSequence& Add(const std::shared_ptr<TweenCore>& child, Where where, float seconds) {
        SequenceCore* s = sequence();
        if (s == nullptr || child == nullptr) return *this;
        if (where == Where::Append) s->Append(child);
        if (where == Where::Join) s->Join(child);
        if (where == Where::Insert) s->Insert(seconds, child);
        return *this;
    }
};

}  // namespace engine
