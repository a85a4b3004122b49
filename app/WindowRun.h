#pragma once
#include <string>

namespace engine {
class Harness;
}

namespace app {

/// The desktop window around a harness: opens a resizable SDL window of the
/// logical size, draws every frame into it letterboxed, feeds the mouse as
/// pointer 0, keys and typed text to the game's input, tells the world about
/// focus, and runs frames at the measured step until the window closes or
/// the game quits. Made by main for the whole run.
class WindowRun final {
public:
    static constexpr double kMaxStepSeconds = 1.0 / 3.0;  // a long stall counts as this much

    /// Before the harness exists: SDL's video and events. False, with the
    /// reason logged, when no window can be opened (no display).
    static bool InitVideo();
    /// The loop; returns the exit status.
    static int Run(engine::Harness& harness);
    static void Shutdown();
    /// A desktop message box with a failure that stops the game; waits for
    /// the player to close it. Nothing when no display can show one.
    static void ShowStartupError(const std::string& message);
};

}  // namespace app
