/*
 * Turns the words of a command line into a RunnerOptions and writes the help text. Small readers
 * at the top convert text to numbers and sizes and refuse anything left over behind the number.
 * Parse looks each flag up in a table of setters, which check a value and store it in a local
 * copy; the first problem ends the parse with a message that names the flag or word. The caller's
 * options are replaced only when the whole line was good, so a failed parse leaves them as they
 * were.
 */
#include "engine/runner/RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/clock/DateTime.h"

namespace engine {
namespace {

// std::stod stops at the first character it cannot use and also reads "inf" and "nan", so the
// length and finiteness checks are what reject "1.5s" and "inf". Text that is no number, or too
// large for a double, makes it throw, which becomes false here. out is written only on success.
bool ReadDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    try {
        std::size_t used = 0;
        double value = std::stod(text, &used);
        if (used != text.size() || !std::isfinite(value)) return false;
        out = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Takes decimal digits with an optional minus; a leading plus or space fails. For "12x" from_chars
// stores 12 and stops at the x, so false comes back with out already changed: callers must go by
// the result.
bool ReadInt(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

bool ReadSize(const std::string& text, int& width, int& height) {
    std::size_t cross = text.find_first_of("xX");
    if (cross == std::string::npos) return false;
    long long w = 0;
    long long h = 0;
    // The split is at the first x, so "540x960" gives 540 and 960, while "540x960x2" leaves
    // "960x2" for the height and fails. Both sides are checked before either output is written.
    if (!ReadInt(text.substr(0, cross), w) || !ReadInt(text.substr(cross + 1), h)) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

RunnerOptions::ParseResult RunnerOptions::Parse(int argc, char** argv, RunnerOptions& out) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args, out);
}

// Starts from the default values, not from what out holds. The kept aspect has no flag, so a
// caller that wants one must set it after a successful parse, which would otherwise put it back to
// 0. A flag given twice keeps the later value.
RunnerOptions::ParseResult RunnerOptions::Parse(const std::vector<std::string>& args, RunnerOptions& out) {
    RunnerOptions options;
    auto fail = [](std::string message) { return ParseResult{false, std::move(message)}; };

    // Each flag with a value checks it and stores it; the text is the error's tail.
    using Setter = std::function<std::string(const std::string&)>;
    // The setters refer to the local options, so the table must not outlive this call. A new flag
    // with a value needs an entry here and its own lines in Usage, which is separate text.
    const std::map<std::string, Setter> valued = {
        {"--script",
         [&](const std::string& v) {
             // Stored as given, like the folders and the settings file below: Parse does not look
             // at the file system, so a missing file is no command line error here.
             options.scriptFile = v;
             return std::string();
         }},
        {"--data-dir",
         [&](const std::string& v) {
             options.dataDir = v;
             return std::string();
         }},
        {"--content",
         [&](const std::string& v) {
             options.contentDir = v;
             return std::string();
         }},
        {"--settings",
         [&](const std::string& v) {
             options.settingsFile = v;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             long long seed = 0;
             // The range is tested on the 64-bit value, because the cast would wrap: 4294967296
             // would become seed 0.
             if (!ReadInt(v, seed) || seed < 0 || seed > 0xFFFFFFFFLL)
                 return std::string("needs a whole number from 0 to 4294967295");
             options.seed = static_cast<std::uint32_t>(seed);
             return std::string();
         }},
        {"--clock",
         [&](const std::string& v) {
             DateTime start;
             // Only the form is checked; the parsed time is dropped and the options keep the text.
             if (!DateTime::TryParseIso8601(v, start))
                 return std::string("needs an ISO 8601 time such as 2024-03-01T09:00:00Z");
             options.clock = v;
             return std::string();
         }},
        {"--step",
         [&](const std::string& v) {
             double step = 0;
             if (!ReadDouble(v, step) || step <= 0 || step > 10)
                 return std::string("needs seconds above 0 and at most 10, such as 0.0166");
             options.stepSeconds = step;
             return std::string();
         }},
        {"--time-scale",
         [&](const std::string& v) {
             double scale = 0;
             // Unlike the step, 0 is valid here, since it pauses game time.
             if (!ReadDouble(v, scale) || scale < 0 || scale > 1000)
                 return std::string("needs a number from 0 to 1000");
             options.timeScale = static_cast<float>(scale);
             return std::string();
         }},
        {"--size",
         [&](const std::string& v) {
             if (!ReadSize(v, options.width, options.height))
                 return std::string("needs WIDTHxHEIGHT in pixels, such as 540x960");
             return std::string();
         }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only words that start with "--" are split, so a stray "a=b" is reported whole. The first
        // '=' counts: "--data-dir=a=b" gives the value "a=b". "--seed=" has an empty value rather
        // than none, so it does not take the next word and the setter refuses it.
        if (std::size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        if (flag == "--headless" || flag == "--help" || flag == "-h" || flag == "--version") {
            if (inlineValue) return fail("flag " + flag + " takes no value");
            if (flag == "--headless") options.headless = true;
            if (flag == "--help" || flag == "-h") options.help = true;
            if (flag == "--version") options.version = true;
            // --help and --version do not end the parse, so a bad flag after them is still an
            // error.
            continue;
        }
        auto found = valued.find(flag);
        if (found == valued.end()) {
            if (flag.rfind("-", 0) == 0) return fail("unknown flag " + flag + " (see --help)");
            return fail("unexpected argument '" + flag + "' (see --help)");
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            // The next word is the value whatever it looks like: "--script --headless" names a
            // file "--headless" and does not switch the window off. Stepping i keeps the loop from
            // reading the value again as a flag.
            if (i + 1 >= args.size()) return fail("flag " + flag + " needs a value");
            value = args[++i];
        }
        if (std::string problem = found->second(value); !problem.empty())
            return fail("flag " + flag + " '" + value + "': " + problem);
    }
    out = options;
    return ParseResult{};
}

std::string RunnerOptions::Usage(const std::string& program) {
    // Seven spaces, the width of "Usage: ", so the program names line up.
    const std::string indent = "       " + program;
    return "Usage: " + program + " [options]\n" + indent + " --headless --script FILE [options]\n" + indent +
           " --script FILE [options]\n"
           "\n"
           "Plays Bloomvale in a window (540x960 unless --size says otherwise), or,\n"
           "with --headless, without one: frames at a fixed step, replaying a script.\n"
           "A script without --headless replays the same way in the window, drawing\n"
           "every frame there; its screenshots are the window's own pixels.\n"
           "\n"
           "Options:\n"
           "  --headless          no window; fixed frame step; exits when the script ends\n"
           "  --script FILE       replay FILE, one JSON operation per line, at the fixed\n"
           "                      step; exits when it ends (in the window without --headless)\n"
           "  --data-dir DIR      keep the saved game (preferences) in DIR\n"
           "  --content DIR       read the game's content from DIR\n"
           "  --settings FILE     outside endpoints (time server, backend, ...) from FILE;\n"
           "                      without it the game runs offline\n"
           "  --seed N            seed the shared random numbers (0..4294967295)\n"
           "  --clock ISO8601     a fake device clock starting at this time and moving\n"
           "                      with game time, e.g. 2024-03-01T09:00:00Z\n"
           "  --step SECONDS      the fixed frame step (default 0.016667, 1/60 s)\n"
           "  --time-scale X      game speed (default 1; 0 pauses game time)\n"
           "  --size WxH          logical screen in pixels (default 540x960)\n"
           "  --help              print this text and exit\n"
           "  --version           print the version and exit\n"
           "\n"
           "Script operations (one JSON object per line; blank lines and lines\n"
           "starting with '#' are skipped; x and y are screen pixels of the logical\n"
           "screen, origin at the bottom-left corner, y up):\n"
           "  {\"op\":\"wait\",\"seconds\":2.5}              run frames for 2.5 game seconds\n"
           "  {\"op\":\"frames\",\"count\":10}               run 10 frames\n"
           "  {\"op\":\"tap\",\"path\":\"Root/Child/Button\"}  tap an active object at its centre\n"
           "  {\"op\":\"tap\",\"x\":270,\"y\":480}             tap a screen point\n"
           "  {\"op\":\"drag\",\"from\":PATH_OR_XY,\"to\":PATH_OR_XY}\n"
           "                                            press, move over frames, release;\n"
           "                                            a point is {\"x\":..,\"y\":..}\n"
           "  {\"op\":\"key\",\"name\":\"Escape\"}              press and release a key\n"
           "  {\"op\":\"text\",\"value\":\"abc\"}               type text\n"
           "  {\"op\":\"pause\"}                           send the game to the background\n"
           "  {\"op\":\"focus\"}                           bring it back to the front\n"
           "  {\"op\":\"screenshot\",\"file\":\"shot.png\"}    the current frame as PNG\n"
           "  {\"op\":\"prefs\",\"file\":\"prefs.json\"}       the preference store as JSON\n"
           "  {\"op\":\"tree\",\"file\":\"tree.json\"}         active objects, rectangles, texts\n"
           "  {\"op\":\"notifications\",\"file\":\"n.json\"}   the scheduled local notifications\n"
           "  {\"op\":\"quit\"}                            stop here\n"
           "\n"
           "Exit status: 0 when the script ran to its end or to quit; 1 when a step\n"
           "failed (the message names the line); 2 for a bad command line.\n";
}

}  // namespace engine
