#pragma once
#include <chrono>
#include <functional>

namespace engine {

/// Carries results from worker threads (HTTP, downloads, services) to the main
/// thread. Workers Post; the frame loop runs everything posted at the start of
/// each frame, in posting order. Game code never sees the lock inside.
///
/// PostPrompt is for the steps of a chain that answers nobody until its end
/// (a pack download's hops between its threads): besides the frame start, such
/// work also runs while the loop waits for the next frame, so the chain is not
/// held up a frame at every hop. Plain Post keeps its once-a-frame rhythm, which
/// work that counts frames relies on.
class MainThread final {
public:
    using Clock = std::chrono::steady_clock;

    static void Post(std::function<void()> work);        // any thread
    static void PostPrompt(std::function<void()> work);  // any thread
    static int RunPending();                             // main thread; returns how many ran
    /// Main thread, between frames: waits until `until`, running prompt work as
    /// it arrives (and what is already queued). Returns how many ran. With
    /// `enough`, returns as soon as it says so (asked before every wait, after
    /// the work that ran has been let go).
    static int RunPromptUntil(Clock::time_point until, const std::function<bool()>& enough = {});
    static void Clear();  // drops what is queued (world reset)
};

}  // namespace engine
