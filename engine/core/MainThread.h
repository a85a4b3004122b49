#pragma once
#include <functional>

namespace engine {

/// Carries results from worker threads (HTTP, downloads, services) to the main
/// thread. Workers Post; the frame loop runs everything posted at the start of
/// each frame, in posting order. Game code never sees the lock inside.
class MainThread final {
public:
    static void Post(std::function<void()> work);  // any thread
    static int RunPending();                       // main thread; returns how many ran
    static void Clear();                           // drops what is queued (world reset)
};

}  // namespace engine
