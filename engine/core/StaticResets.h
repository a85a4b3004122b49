#pragma once
#include <functional>

namespace engine {

/// Resets of program-wide state (singleton registrations, static events,
/// caches) that a game restart runs, so the next run starts clean.
class StaticResets final {
public:
    static void Register(std::function<void()> reset);
    static void RunAll();  // in registration order
    static int Count();
};

}  // namespace engine
