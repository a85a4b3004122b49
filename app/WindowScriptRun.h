#pragma once
#include "engine/runner/ScriptResult.h"

namespace engine {
class Harness;
}

namespace app {

/// A script replayed in the desktop window: frames at the same fixed step as
/// the headless run, so a script plays the same in both, each drawn into the
/// window and presented, and every screenshot read back from the window's
/// presented pixels, so a shot shows what the window drew. The script alone
/// plays the game: the window's mouse, keys, focus and minimising do not
/// reach it. Closing the window stops the script after its current line, as
/// a failure. Made by main for a --script run without --headless.
class WindowScriptRun final {
public:
    /// Runs the harness's --script; SDL video must be up (WindowRun::InitVideo).
    static engine::ScriptResult Run(engine::Harness& harness);
};

}  // namespace app
