/*
 * Keeps the list of started routines and resumes each when its wait is over. Start runs a routine
 * at once up to its first wait; later, RunFramePhase polls the frame, time and predicate waits and
 * RunEndOfFramePhase the end-of-frame ones. Both stop routines whose owner is gone and finish with
 * Sweep, which is where finished states leave the list. Coroutine frames must not be destroyed
 * while they execute, so a stop during execution is only recorded and carried out by Resume.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kTimeSlack = 1e-7;  // float steps must not miss a wait by a rounding error

bool OwnerGone(const RoutineState& state) {
    // The key tells a routine that never had an owner from one whose owner has been destroyed; the
    // handle alone would be null for both.
    if (state.ownerKey == nullptr) return false;
    Behaviour* owner = state.owner.Get();
    return owner == nullptr || owner->IsBeingDestroyed() || !owner->isActiveAndEnabled();
}

bool WaitOver(RoutineState& state) {
    // Tested before the predicates, so none is called in the frame its wait began.
    if (Time::FrameCount() < state.frame) return false;
    switch (state.kind) {
        case WaitKind::Frames:
            return true;
        case WaitKind::Seconds:
            // With until at 1.0, a clock reading 0.99999995 already counts as reached.
            return Time::TimeSinceStart() + kTimeSlack >= state.until;
        case WaitKind::RealSeconds:
            return Time::RealtimeSinceStartup() + kTimeSlack >= state.until;
        case WaitKind::Until:
            return !state.predicate || state.predicate();
        case WaitKind::While:
            return !state.predicate || !state.predicate();
        case WaitKind::EndOfFrame:
        case WaitKind::None:
            return false;
    }
    return false;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    if (!routine.Valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->top = std::move(routine);
    // Set before the first resume, because the waits find the state through this pointer; the
    // shared state keeps its address while the list grows.
    state->top.handle().promise().root = state.get();
    state->resume = state->top.handle();
    if (owner != nullptr) {
        state->owner = owner;
        state->ownerKey = owner;
    }
    // Listed before it runs, so a StopAllOf called from its first stretch finds it.
    states_.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    std::shared_ptr<RoutineState> keep = state;  // the routine may stop itself
    std::coroutine_handle<> handle = state->resume;
    // The old wait is cleared first, since the routine records its next one while resume runs.
    state->kind = WaitKind::None;
    state->predicate = nullptr;
    state->running = true;
    handle.resume();
    state->running = false;
    if (state->stopRequested || state->finished) {
        state->finished = true;
        state->top = Routine();  // frees the frames; locals' destructors run here
    }
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.finished) return;
    state.stopRequested = true;
    if (state.running) return;  // freed when it next suspends
    // Marked before the frames are destroyed: a local's destructor that stops this routine again
    // then returns early instead of destroying them twice.
    state.finished = true;
    state.kind = WaitKind::None;
    state.top = Routine();
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    // Stopping runs destructors that may start routines and so grow the list; the copy keeps the
    // loop valid.
    std::vector<std::shared_ptr<RoutineState>> snapshot = states_;
    for (const std::shared_ptr<RoutineState>& state : snapshot) {
        if (state->ownerKey == owner) Stop(*state);
    }
}

void RoutineScheduler::RunFramePhase() {
    // Routines started during the phase are not in the copy; they have already run to their first
    // wait and are polled from the next phase on.
    std::vector<std::shared_ptr<RoutineState>> snapshot = states_;
    for (const std::shared_ptr<RoutineState>& state : snapshot) {
        // One resumed earlier in this loop may have stopped this one.
        if (state->finished) continue;
        if (OwnerGone(*state)) {
            Stop(*state);
            continue;
        }
        if (state->kind != WaitKind::EndOfFrame && state->kind != WaitKind::None && WaitOver(*state)) {
            Resume(state);
        }
    }
    Sweep();
}

void RoutineScheduler::RunEndOfFramePhase() {
    std::vector<std::shared_ptr<RoutineState>> snapshot = states_;
    for (const std::shared_ptr<RoutineState>& state : snapshot) {
        if (state->finished || state->kind != WaitKind::EndOfFrame) continue;
        if (OwnerGone(*state)) {
            Stop(*state);
            continue;
        }
        if (Time::FrameCount() >= state->frame) Resume(state);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::erase_if(states_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

void RoutineScheduler::Clear() {
    std::vector<std::shared_ptr<RoutineState>> all;
    // Emptied before any frame is freed, so destructors that reach the scheduler do not disturb
    // the list being walked.
    all.swap(states_);
    for (const std::shared_ptr<RoutineState>& state : all) {
        state->finished = true;
        state->top = Routine();
    }
}

int RoutineScheduler::Count() const {
    // Finished states may linger until the next Sweep, so the list's size would count too many.
    return static_cast<int>(std::count_if(
        states_.begin(), states_.end(), [](const std::shared_ptr<RoutineState>& s) { return !s->finished; }));
}

}  // namespace engine
