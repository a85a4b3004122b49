#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Vector.h"
#include "engine/runner/ScriptResult.h"

namespace engine {

class Harness;

/// Replays an input script against a Harness: one JSON object per line, each
/// an operation ("wait", "until", "frames", "tap", "drag", "key", "text", "pause",
/// "focus", "screenshot", "prefs", "tree", "notifications", "mark", "quit"); blank lines and lines starting
/// with '#' are skipped. Stops at the first failing line and reports it by number. Made for one run by
/// Harness::Run; holds the harness for that call only.
class ScriptRunner final {
public:
    explicit ScriptRunner(Harness& harness) : harness_(harness) {}

    ScriptResult Run(const std::vector<std::string>& lines);
    /// Splits a whole script text into lines ("\n" or "\r\n").
    static std::vector<std::string> SplitLines(const std::string& text);

private:
    /// Runs one operation; throws std::runtime_error with the reason when it fails.
    void Execute(const json::Value& op);
    /// "until": runs frames until the object at "path" takes a tap, at most "seconds" (30).
    void WaitUntilTappable(const json::Value& op);
    Vector2 PointOf(const json::Value& target, const std::string& what);
    Vector2 PathCentre(const std::string& path);

    Harness& harness_;
    bool quit_ = false;
};

}  // namespace engine
