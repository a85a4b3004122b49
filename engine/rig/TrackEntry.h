#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

/// One animation played on one track of an AnimationState, current or
/// queued. Handed out as a shared_ptr by SetAnimation and AddAnimation so
/// the caller can hook its events; it stays valid after it ends.
class TrackEntry final {
public:
    const std::string& animationName() const { return animationName_; }
    int trackIndex() const { return trackIndex_; }
    float duration() const { return duration_; }  // seconds, of the animation
    bool loop = false;
    float timeScale = 1.0f;

    /// Seconds played; below 0 while a delayed first entry waits to begin.
    float trackTime() const { return trackTime_; }
    /// Where in the animation it is: trackTime wrapped by the duration when looping.
    float AnimationTime() const;
    /// Seconds after the previous entry's start at which this queued one begins.
    float delay() const { return delay_; }
    bool IsComplete() const { return completed_; }  // a non-looping entry that has run its duration
    bool HasEnded() const { return ended_; }

    Event<TrackEntry&> onStart;     // when it becomes current (after any delay)
    Event<TrackEntry&> onComplete;  // once, after its duration; never for a looping entry
    Event<TrackEntry&> onEnd;       // when replaced, cleared, or followed by the next queued entry

private:
    friend class AnimationState;
    std::string animationName_;
    int trackIndex_ = 0;
    float duration_ = 0.0f;
    float trackTime_ = 0.0f;
    float delay_ = 0.0f;
    bool started_ = false;
    bool completed_ = false;
    bool ended_ = false;
    std::shared_ptr<TrackEntry> next_;  // queued after this one
};

}  // namespace engine
