#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Everything the command line of the program can set, for the window and
/// the headless runs alike. Filled by Parse from argv, or by hand in tests and
/// benchmarks that build a Harness in-process. A plain value.
struct RunnerOptions {
    bool headless = false;
    std::string scriptFile;             // --script; empty = run no script
    std::string dataDir;                // --data-dir; empty = the default data folder
    std::string contentDir;             // --content; empty = the default content folder
    std::string settingsFile;           // --settings; empty = no outside endpoints (offline)
    std::optional<std::uint32_t> seed;  // --seed; empty = seeded from the device
    std::string clock;                  // --clock ISO 8601; empty = the device's clock
    double stepSeconds = 1.0 / 60.0;    // --step; the fixed frame step of headless and script runs, > 0
    float timeScale = 1.0f;             // --time-scale; >= 0
    int width = 540;                    // --size WxH; the window or screenshot, pixels
    int height = 960;
    // > 0: the logical screen keeps this aspect inside --size, centred with bars
    // on the sides it does not fill (a portrait game at a landscape size); 0: it is --size
    int keepAspectWidth = 0;
    int keepAspectHeight = 0;
    bool help = false;     // --help: print Usage and exit 0
    bool version = false;  // --version: print the version and exit 0

    /// The outcome of Parse: the options, or why the command line is wrong.
    struct ParseResult {
        bool ok = true;
        std::string error;  // names the flag and what is wrong with it
    };

    /// Reads argv (without the program name). Flags take their value as the
    /// next word or after '=' ("--seed 7", "--seed=7"). An unknown flag, a
    /// missing or malformed value is an error.
    static ParseResult Parse(const std::vector<std::string>& args, RunnerOptions& out);
    static ParseResult Parse(int argc, char** argv, RunnerOptions& out);

    /// The help text, for --help and the README.
    static std::string Usage(const std::string& program = "bloomvale");
};

}  // namespace engine
