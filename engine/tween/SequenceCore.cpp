/*
 * Plays child tweens and callbacks along one timeline. Insert and its relatives place items and
 * stretch the duration; the inherited clock calls Apply, which settles a change of loop and then
 * lets RunTo move every item to the new time. Children are driven through Goto, so reaching their
 * end does not kill them and a later loop can rewind and replay them.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SequenceCore::SequenceCore() {
    // Apply multiplies eased progress by the duration, so a linear ease keeps the timeline in step
    // with the clock.
    ease = Ease::Linear;
}

bool SequenceCore::Insert(float time, std::shared_ptr<TweenCore> child) {
    if (child == nullptr || !child->IsActive() || child->inSequence || child.get() == this) {
        Log::Warning("tween: a sequence was given a tween that is dead or already in a sequence");
        return false;
    }
    // An endless child has an infinite span, which would make the sequence's own duration
    // infinite.
    if (child->loops < 0) {
        Log::Warning("tween: an endless tween in a sequence plays one loop");
        child->loops = 1;
    }
    // The runner skips a tween with this flag and drops it from its list at its next update,
    // without releasing it.
    child->inSequence = true;
    time = std::max(time, 0.0f);
    duration = std::max(duration, time + Span(*child));
    items_.push_back({time, std::move(child), nullptr, false});
    return true;
}

bool SequenceCore::Append(std::shared_ptr<TweenCore> child) {
    // Read first, because Insert moves the duration on; a refused child leaves lastAppendStart_ as
    // it was.
    float start = duration;
    if (!Insert(start, std::move(child))) return false;
    lastAppendStart_ = start;
    return true;
}

bool SequenceCore::Join(std::shared_ptr<TweenCore> child) {
    return Insert(lastAppendStart_, std::move(child));
}

void SequenceCore::InsertCallback(float time, std::function<void()> callback) {
    if (!callback) return;
    time = std::max(time, 0.0f);
    duration = std::max(duration, time);
    items_.push_back({time, nullptr, std::move(callback), false});
}

void SequenceCore::AppendInterval(float seconds) {
    // A later Join starts together with the interval, not with the tween before it.
    lastAppendStart_ = duration;
    duration += std::max(seconds, 0.0f);
}

void SequenceCore::PrependInterval(float seconds) {
    seconds = std::max(seconds, 0.0f);
    for (Item& item : items_)
        item.start += seconds;
    lastAppendStart_ += seconds;
    duration += seconds;
}

void SequenceCore::Apply(float eased, int loopIndex) {
    float time = eased * duration;
    if (loopIndex != loop_) {
        // Finish the pass that ended, in the direction it ran.
        bool wasForward = loopType != LoopType::Yoyo || loop_ % 2 == 0;
        // With a duration of 2, a step from 1.9 to 2.3 first runs to 2. Yoyo then runs back to
        // 1.7, while the other loop types rewind and run to 0.3.
        RunTo(wasForward ? duration : 0.0f);
        if (!IsActive()) return;
        loop_ = loopIndex;
        if (loopType != LoopType::Yoyo) RewindChildren();
    }
    RunTo(time);
}

void SequenceCore::RunTo(float time) {
    // By index, and nothing of an item is used after its call: a callback may add items.
    std::vector<Item>& items = items_;
    // An equal time counts as forward, so a callback placed at 0 fires on the first run to 0.
    if (time >= local_) {
        for (size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            if (item.callback) {
                if (item.fired || item.start > time) continue;
                item.fired = true;
                // Called through a copy, since an item added by the callback may reallocate items_
                // and destroy the function while it runs.
                std::function<void()> callback = item.callback;
                callback();
            } else {
                float childTime = time - item.start;
                // Items stand in the order they were added, not by time, so one not yet reached
                // says nothing about the next.
                if (childTime < 0.0f) continue;
                std::shared_ptr<TweenCore> child = item.tween;
                float span = Span(*child);
                if (child->IsComplete() && childTime >= span) continue;  // done, leave its end alone
                if (child->TargetGone()) continue;
                child->Goto(std::min(childTime, span));
            }
            if (!IsActive()) return;
        }
    } else {
        for (size_t i = items.size(); i-- > 0;) {
            Item& item = items[i];
            if (item.callback) {
                if (!item.fired || item.start < time) continue;
                // Cleared on the way back, so the next forward pass calls it again.
                item.fired = false;
                std::function<void()> callback = item.callback;
                callback();
            } else {
                std::shared_ptr<TweenCore> child = item.tween;
                float childTime = time - item.start;
                if (child->Position() <= 0.0f && childTime <= 0.0f) continue;  // already at its start
                if (child->TargetGone()) continue;
                // A child that starts after the new time is held at 0, which writes its start
                // state.
                child->Goto(std::clamp(childTime, 0.0f, Span(*child)));
            }
            if (!IsActive()) return;
        }
    }
    local_ = time;
}

void SequenceCore::WriteStart() {
    // Replaces the default, which would go through Apply and could call the callbacks passed on
    // the way back.
    RewindChildren();
    loop_ = 0;
}

void SequenceCore::RewindChildren() {
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        item.fired = false;
        if (item.tween && !item.tween->TargetGone()) item.tween->Rewind();
    }
    local_ = 0.0f;
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Item& item : items_) {
        // The runner no longer holds the children, so their captures are dropped from here.
        if (item.tween) item.tween->Release();
    }
    items_.clear();
}

}  // namespace engine
