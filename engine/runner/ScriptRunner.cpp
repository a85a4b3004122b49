/*
 * Replays a script of one JSON operation per line against a Harness. Run skips blank lines and
 * comments, parses each other line and hands the object to Execute, which picks a branch by the
 * "op" string and drives the harness and its world or writes an output. Checks report by throwing,
 * and Run turns the exception into a ScriptResult with the line's number, so the first failure
 * ends the script. Operations act on one running game, so their order matters, and a path is
 * turned into a point only when its line runs.
 */
#include "engine/runner/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/runner/Harness.h"
#include "engine/services/LocalNotifications.h"

namespace engine {
namespace {

// Only for error messages; the branches in Execute decide what runs, so a new operation must be
// added in both places.
constexpr const char* kKnownOps =
    "wait, until, frames, tap, drag, key, text, pause, focus, screenshot, prefs, tree, notifications, mark, "
    "quit";

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

double NumberField(const json::Value& op, const char* field, const std::string& opName) {
    auto found = op.find(field);
    if (found == op.end() || !found->is_number()) Fail(opName + " needs \"" + field + "\" as a number");
    double value = found->get<double>();
    // A NaN would slip through the range checks of the callers, because a comparison such as
    // seconds < 0 is false for it.
    if (!std::isfinite(value)) Fail(opName + ": \"" + field + "\" is not a finite number");
    return value;
}

std::string StringField(const json::Value& op, const char* field, const std::string& opName) {
    auto found = op.find(field);
    if (found == op.end() || !found->is_string() || found->get<std::string>().empty())
        Fail(opName + " needs \"" + field + "\" as a non-empty string");
    return found->get<std::string>();
}

std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A folder that cannot be created is not reported by itself, as opening the file then fails and
// the last check catches it. The stream is closed before that check so that errors from flushing
// buffered text count too.
void WriteJson(const std::filesystem::path& file, const json::Value& value, const std::string& opName) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << value.dump(2) << "\n";
    out.close();
    if (!out) Fail(opName + ": cannot write '" + file.string() + "'");
}

// Whether a tree dump's rect shows any of its area on the logical screen.
bool ShowsOnScreen(const json::Value& rect, const json::Value& screen) {
    const float x = rect["x"].get<float>(), y = rect["y"].get<float>();
    const float w = rect["width"].get<float>(), h = rect["height"].get<float>();
    const float width = screen["width"].get<float>(), height = screen["height"].get<float>();
    // Strict comparisons leave out a rect that only touches an edge: on a screen 540 wide, x = 540
    // shows nothing, nor does x = -100 with width 100.
    return w > 0.0f && h > 0.0f && x < width && y < height && x + w > 0.0f && y + h > 0.0f;
}

// The labelled stand-ins of missing pictures the shot just taken shows, as
// the tree dump sees them (active objects, placed on the screen): each named
// on standard error and all of them listed in "<shot>-placeholders.json"
// beside it. A shot without any leaves no such file, and removes one an
// earlier run left there.
void NoteStandIns(const json::Value& tree, const std::filesystem::path& shot) {
    json::Value shown = json::Value::array();
    for (const json::Value& object : tree["objects"]) {
        if (!object.contains("placeholder") || !object.contains("rect")) continue;
        if (!ShowsOnScreen(object["rect"], tree["screen"])) continue;
        const std::string picture = object["placeholder"].get<std::string>();
        const std::string path = object["path"].get<std::string>();
        std::cerr << "screenshot " << shot.string() << ": stand-in picture '" << picture << "' at " << path
                  << std::endl;
        shown.push_back({{"picture", picture}, {"path", path}, {"rect", object["rect"]}});
    }
    std::filesystem::path side = shot;
    // For "shots/a.png" this gives "shots/a-placeholders.json". Shots that differ only in their
    // extension share this one file.
    side.replace_filename(shot.stem().string() + "-placeholders.json");
    std::error_code ignored;
    if (shown.empty()) {
        std::filesystem::remove(side, ignored);
        return;
    }
    json::Value note = {{"screenshot", shot.filename().string()}, {"placeholders", std::move(shown)}};
    WriteJson(side, note, "screenshot");
}

}  // namespace

// Empty lines are kept, because Run derives line numbers from the position in this list. A '\r'
// from Windows line ends is dropped, and a newline at the end of the text adds no extra line.
std::vector<std::string> ScriptRunner::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

ScriptResult ScriptRunner::Run(const std::vector<std::string>& lines) {
    ScriptResult result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Skipped lines count as well, so the number matches what an editor shows.
        int number = static_cast<int>(i) + 1;
        std::string line = Trim(lines[i]);
        if (line.empty() || line[0] == '#') continue;
        try {
            json::Value op;
            try {
                op = json::Parse(line);
            } catch (const std::exception& error) {
                Fail(std::string("not a JSON object: ") + error.what());
            }
            if (!op.is_object()) Fail("not a JSON object");
            Execute(op);
            // Reached only when the operation did not throw, so a failing line is not counted,
            // while a quit is.
            ++result.linesRun;
        } catch (const std::exception& error) {
            result.ok = false;
            result.line = number;
            result.message = "script line " + std::to_string(number) + ": " + error.what();
            return result;
        }
        // Asked after each operation, so a quit by the game itself also stops the script before
        // the next line and is no failure.
        if (quit_ || harness_.QuitRequested()) {
            result.quit = true;
            return result;
        }
    }
    return result;
}

void ScriptRunner::Execute(const json::Value& op) {
    auto opField = op.find("op");
    if (opField == op.end() || !opField->is_string())
        Fail("needs \"op\" as a string (one of " + std::string(kKnownOps) + ")");
    const std::string name = opField->get<std::string>();

    if (name == "wait") {
        double seconds = NumberField(op, "seconds", name);
        if (seconds < 0) Fail("wait: \"seconds\" must not be negative");
        if (!harness_.RunGameSeconds(seconds)) Fail("wait: game time is paused (time scale 0); use frames");
    } else if (name == "until") {
        WaitUntilTappable(op);
    } else if (name == "frames") {
        double count = NumberField(op, "count", name);
        // Fractions such as 2.5 are refused, and the upper bound keeps the cast to int in range.
        if (count < 0 || count != std::floor(count) || count > 10'000'000)
            Fail("frames: \"count\" must be a whole number from 0");
        harness_.RunFrames(static_cast<int>(count));
    } else if (name == "tap") {
        harness_.Tap(PointOf(op, name));
    } else if (name == "drag") {
        auto from = op.find("from");
        auto to = op.find("to");
        if (from == op.end() || to == op.end())
            Fail("drag needs \"from\" and \"to\" (a path or {\"x\",\"y\"})");
        // Both ends are resolved before the press, so the drag keeps its target point even if the
        // object there moves meanwhile.
        Vector2 start = PointOf(*from, "drag from");
        Vector2 end = PointOf(*to, "drag to");
        int moveFrames = 10;
        if (op.contains("frames")) {
            double frames = NumberField(op, "frames", name);
            if (frames < 1 || frames != std::floor(frames) || frames > 10'000)
                Fail("drag: \"frames\" must be a whole number from 1");
            moveFrames = static_cast<int>(frames);
        }
        harness_.Drag(start, end, moveFrames);
    } else if (name == "key") {
        harness_.Key(StringField(op, "name", name));
    } else if (name == "text") {
        harness_.Text(StringField(op, "value", name));
    } else if (name == "pause") {
        // To the background, as a phone sends it: the pause, then the lost focus.
        harness_.world().SendApplicationPause(true);
        Application::SetFocused(false);
        harness_.world().SendApplicationFocus(false);
    } else if (name == "focus") {
        harness_.world().SendApplicationPause(false);
        // The flag is set before the event goes out, as in the pause above, so the order of the
        // two calls is the same both ways.
        Application::SetFocused(true);
        harness_.world().SendApplicationFocus(true);
    } else if (name == "screenshot") {
        std::string file = StringField(op, "file", name);
        if (!harness_.Screenshot(file)) Fail("screenshot: cannot write '" + file + "'");
        // No frame runs between the shot and this dump, so the list describes the state just
        // drawn. If the list cannot be written, the line fails although the picture is already
        // there.
        NoteStandIns(harness_.DumpTree(), file);
    } else if (name == "prefs") {
        WriteJson(StringField(op, "file", name), harness_.DumpPrefs(), name);
    } else if (name == "tree") {
        WriteJson(StringField(op, "file", name), harness_.DumpTree(), name);
    } else if (name == "notifications") {
        WriteJson(StringField(op, "file", name), LocalNotifications::Dump(), name);
    } else if (name == "mark") {
        // Read by whoever started the program (the start-up benchmark times
        // the line's arrival), so it leaves at once.
        std::cout << "mark " << StringField(op, "name", name) << ": frame " << Time::FrameCount()
                  << std::endl;
    } else if (name == "quit") {
        // Only a mark; Run sees it once Execute has returned.
        quit_ = true;
    } else {
        Fail("unknown op '" + name + "' (known: " + kKnownOps + ")");
    }
}

void ScriptRunner::WaitUntilTappable(const json::Value& op) {
    const std::string path = StringField(op, "path", "until");
    double seconds = 30;
    if (op.contains("seconds")) seconds = NumberField(op, "seconds", "until");
    if (seconds < 0) Fail("until: \"seconds\" must not be negative");
    // Counted in frames of the fixed step, so a paused game still ends the wait.
    const double step = harness_.options().stepSeconds > 0 ? harness_.options().stepSeconds : 1.0 / 60.0;
    // Whole frames, rounded up: 30 s at 1/60 s is 1800. The small subtraction keeps a division
    // that lands a hair above 1800 from becoming 1801.
    const long long frames = static_cast<long long>(std::ceil(seconds / step - 1e-9));
    std::string why;
    // The test comes before the first step, so an object that is ready costs no frame, and
    // "seconds": 0 tests once without running any. With a limit of N frames there are up to N + 1
    // tests, and the last one's reason goes into the message.
    for (long long frame = 0; !harness_.TakesTap(path, why); ++frame) {
        if (frame >= frames)
            Fail("until: '" + path + "' took no tap within " + std::to_string(seconds) + " s: " + why);
        harness_.Step();
        // Here a quit is a failure, unlike in Run, because the awaited object never took a tap.
        if (harness_.QuitRequested()) Fail("until: the game quit before '" + path + "' took a tap");
    }
}

// For a tap the target is the whole operation, for a drag the value of "from" or "to", which may
// also be a bare path string. A "path" wins over "x" and "y" when both are given.
Vector2 ScriptRunner::PointOf(const json::Value& target, const std::string& what) {
    if (target.is_string()) return PathCentre(target.get<std::string>());
    if (!target.is_object()) Fail(what + " needs a path or {\"x\":..,\"y\":..}");
    if (auto path = target.find("path"); path != target.end()) {
        if (!path->is_string() || path->get<std::string>().empty())
            Fail(what + ": \"path\" must be a non-empty string");
        return PathCentre(path->get<std::string>());
    }
    // With just one coordinate present the code goes on, and NumberField names the one that is
    // missing.
    if (!target.contains("x") && !target.contains("y")) Fail(what + " needs \"path\" or \"x\" and \"y\"");
    return Vector2(static_cast<float>(NumberField(target, "x", what)),
                   static_cast<float>(NumberField(target, "y", what)));
}

// The centre holds for this moment only; a rect at (100, 200) sized 40 by 20 gives (120, 210).
// Locate's own reason becomes the message of the failing line.
Vector2 ScriptRunner::PathCentre(const std::string& path) {
    ScreenRect rect;
    std::string why;
    if (!harness_.Locate(path, rect, why)) Fail(why);
    return rect.Centre();
}

}  // namespace engine
