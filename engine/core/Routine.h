#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// A timed routine: a C++20 coroutine that waits between frames. Write it as
/// a member function returning Routine and start it with
/// Behaviour::StartCoroutine; it runs at once up to its first co_await, then
/// resumes from the frame loop. `co_await OtherRoutine()` runs a nested
/// routine to its end. A routine belongs to its behaviour: it stops when that
/// behaviour is disabled, deactivated or destroyed.
///
/// g++ 12 destroys a by-value closure or a brace-initialised temporary written
/// inside a co_await expression twice: name such an awaitable on its own line
/// and co_await the name (see CoAwaitTemporariesTest).
class Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* root = nullptr;          // the started routine this one runs within
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
        bool failed = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it nested: the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// A started routine, to stop it or ask whether it still runs. Reads as not
/// running once the routine ended or was stopped.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool Running() const;
    void Stop();
    explicit operator bool() const { return Running(); }

private:
    std::weak_ptr<RoutineState> state_;
};

// What a routine can wait for. Every wait resumes on a later frame, never the
// frame it began in, except EndOfFrame, which resumes at the end of this one.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int count = 1;
    explicit WaitFrames(int frames) : count(frames) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Scaled game seconds: resumes on the first frame whose game time reaches the end.
struct WaitSeconds {
    double seconds = 0;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Real seconds: ignores the time scale.
struct WaitRealSeconds {
    double seconds = 0;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Tested once a frame from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Routines that belong to no behaviour: they outlive their caller and stop
/// only when they end or when the world goes.
class Routines final {
public:
    static RoutineHandle StartPersistent(Routine routine);
    /// Runs work on a later frame (never the current one), after at least
    /// `seconds` of game time.
    static RoutineHandle DelayedInvoke(std::function<void()> work, double seconds = 0);
};

}  // namespace engine
