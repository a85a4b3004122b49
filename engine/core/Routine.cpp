/*
 * Connects coroutines to the scheduler through one RoutineState, shared by a started routine and
 * the routines it awaits. A wait suspends by recording there which coroutine to resume and on what
 * condition; the scheduler does the polling. Awaiting another routine passes control straight into
 * it, and its end passes control back. When the outermost coroutine ends or one of them fails, the
 * state is marked and the scheduler frees the frames.
 */
#include "engine/core/Routine.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {
namespace {

RoutineState& Root(Routine::Handle handle) {
    return *handle.promise().root;
}

void Wait(Routine::Handle handle, WaitKind kind, std::int64_t frame, double until = 0,
          std::function<bool()> predicate = nullptr) {
    RoutineState& root = Root(handle);
    // The innermost coroutine is the one to resume, not the outermost: a nested routine that waits
    // must continue itself before its parent does.
    root.resume = handle;
    root.kind = kind;
    root.frame = frame;
    root.until = until;
    root.predicate = std::move(predicate);
}

std::int64_t NextFrameNumber() {
    return Time::FrameCount() + 1;
}

Routine DelayedRoutine(std::function<void()> work, double seconds) {
    // The delay is counted from the next frame's game time, not from the call. With 0 seconds the
    // work runs on that next frame.
    co_await NextFrame();
    if (seconds > 0) co_await WaitSeconds(seconds);
    work();
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Only noted here; FinalAwaiter acts on it, since a coroutine still goes to its final suspend
    // after this returns.
    failed = true;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("routine stopped by an exception: ") + error.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle done) noexcept {
    promise_type& promise = done.promise();
    if (promise.failed) {
        promise.root->stopRequested = true;  // a failure ends the whole routine
        // Control returns to whoever called resume, so a parent awaiting the failed routine never
        // continues.
        return std::noop_coroutine();
    }
    if (promise.continuation) return promise.continuation;
    // The frame stays suspended at its end until the scheduler drops it; destroying it from in
    // here would free the promise in use.
    promise.root->finished = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    // The root must be set before the child runs, as its waits write through it. Returning the
    // child's handle starts it at once, without a trip through the scheduler.
    child.root = parent.promise().root;
    child.continuation = parent;
    return handle_;
}

bool RoutineHandle::Running() const {
    std::shared_ptr<RoutineState> state = state_.lock();
    // A stop request already reads as not running, even while the routine is still executing
    // towards its next suspension.
    return state != nullptr && !state->finished && !state->stopRequested;
}

void RoutineHandle::Stop() {
    std::shared_ptr<RoutineState> state = state_.lock();
    World* world = World::Current();
    if (state != nullptr && world != nullptr) world->routines().Stop(*state);
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    Wait(handle, WaitKind::Frames, NextFrameNumber());
}

void WaitFrames::await_suspend(Routine::Handle handle) const {
    // Counts below 1 become 1: begun in frame 10, a count of 0 resumes in frame 11 and a count of
    // 3 in frame 13.
    Wait(handle, WaitKind::Frames, Time::FrameCount() + (count < 1 ? 1 : count));
}

void EndOfFrame::await_suspend(Routine::Handle handle) const {
    World* world = World::Current();
    // A wait begun while the world is already in its end-of-frame phase aims for the end of the
    // next frame.
    bool late = world != nullptr && world->InEndOfFrame();
    Wait(handle, WaitKind::EndOfFrame, late ? NextFrameNumber() : Time::FrameCount());
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    // The end is an absolute game time, and the frame number keeps a zero or negative wait from
    // ending in the current frame.
    Wait(handle, WaitKind::Seconds, NextFrameNumber(), Time::TimeSinceStart() + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle handle) const {
    Wait(handle, WaitKind::RealSeconds, NextFrameNumber(), Time::RealtimeSinceStartup() + seconds);
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
    Wait(handle, WaitKind::Until, NextFrameNumber(), 0, predicate);
}

void WaitWhile::await_suspend(Routine::Handle handle) const {
    Wait(handle, WaitKind::While, NextFrameNumber(), 0, predicate);
}

RoutineHandle Routines::StartPersistent(Routine routine) {
    World* world = World::Current();
    if (world == nullptr) {
        Log::Error("routine started with no world");
        return {};
    }
    // A null owner marks the routine as belonging to no behaviour, so the scheduler's owner check
    // does not stop it.
    return world->routines().Start(std::move(routine), nullptr);
}

RoutineHandle Routines::DelayedInvoke(std::function<void()> work, double seconds) {
    return StartPersistent(DelayedRoutine(std::move(work), seconds));
}

}  // namespace engine
