#pragma once
#include <string>

namespace engine {

/// How a script run ended: at its end, at a quit, or at the first failing
/// line (1-based; 0 = the script itself could not be read).
struct ScriptResult {
    bool ok = true;
    bool quit = false;    // stopped at a quit (the script's or the game's)
    int line = 0;         // the failing line
    std::string message;  // "script line 7: tap: no active object at 'Demo/Nope'"
    int linesRun = 0;     // operations executed
};

}  // namespace engine
