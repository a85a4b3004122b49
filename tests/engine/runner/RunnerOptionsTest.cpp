/*
 * Checks how RunnerOptions::Parse turns a list of arguments into options, and what it reports when
 * it refuses them. Cases that should succeed go through ParseOk, which starts from default options
 * and returns the parsed ones for the test to read. The refusal cases call Parse directly, because
 * they need both the error text and the options as the failed call left them. The usage text is
 * checked by substring search, so its layout is free to change.
 */
#include "engine/runner/RunnerOptions.h"

#include <gtest/gtest.h>

namespace {

using engine::RunnerOptions;

// EXPECT does not stop the caller, so after a refused parse the test goes on with whatever options
// came back.
RunnerOptions ParseOk(const std::vector<std::string>& args) {
    RunnerOptions options;
    RunnerOptions::ParseResult result = RunnerOptions::Parse(args, options);
    EXPECT_TRUE(result.ok) << result.error;
    return options;
}

TEST(RunnerOptionsTest, ReadsEveryFlagInBothSpellings) {
    // One command line mixes values given as the next argument with values after an equals sign,
    // so the parser must step over a value it has used instead of reading it as a stray argument.
    RunnerOptions options =
        ParseOk({"--headless", "--script", "run.jsonl", "--data-dir=/tmp/d", "--content", "c", "--settings",
                 "s.json", "--seed=42", "--clock", "2024-03-01T09:00:00Z", "--step", "0.02",
                 "--time-scale=2.5", "--size", "300x500"});
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptFile, "run.jsonl");
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.contentDir, "c");
    EXPECT_EQ(options.settingsFile, "s.json");
    ASSERT_TRUE(options.seed.has_value());
    EXPECT_EQ(*options.seed, 42u);
    EXPECT_EQ(options.clock, "2024-03-01T09:00:00Z");
    EXPECT_DOUBLE_EQ(options.stepSeconds, 0.02);
    EXPECT_FLOAT_EQ(options.timeScale, 2.5f);
    EXPECT_EQ(options.width, 300);
    EXPECT_EQ(options.height, 500);
}

TEST(RunnerOptionsTest, DefaultsAreAPortraitWindowAtSixtyFrames) {
    RunnerOptions options = ParseOk({});
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.width, 540);
    EXPECT_EQ(options.height, 960);
    EXPECT_DOUBLE_EQ(options.stepSeconds, 1.0 / 60.0);
    EXPECT_FALSE(options.seed.has_value());
    // A script without --headless plays in the window.
    RunnerOptions windowed = ParseOk({"--script", "a.jsonl"});
    EXPECT_FALSE(windowed.headless);
    EXPECT_EQ(windowed.scriptFile, "a.jsonl");
    EXPECT_TRUE(ParseOk({"--help"}).help);
    EXPECT_TRUE(ParseOk({"--version"}).version);
}

TEST(RunnerOptionsTest, BadCommandLinesNameTheFlag) {
    // The error needs only to contain inError. 4294967296 is 2 to the power 32, one more than a
    // 32-bit unsigned seed can hold.
    struct Case {
        std::vector<std::string> args;
        std::string inError;
    } cases[] = {
        {{"--frobnicate"}, "unknown flag --frobnicate"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed '-3'"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "7x"}, "--seed '7x'"},
        {{"--step", "0"}, "--step '0'"},
        {{"--step", "abc"}, "--step"},
        {{"--time-scale", "-1"}, "--time-scale"},
        {{"--size", "540"}, "--size '540'"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540x"}, "--size"},
        {{"--clock", "yesterday"}, "--clock 'yesterday'"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        RunnerOptions options;
        // 123 differs from the default 540, so a parse that reset the options before failing would
        // show too.
        options.width = 123;
        RunnerOptions::ParseResult result = RunnerOptions::Parse(c.args, options);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.inError), std::string::npos) << result.error;
        EXPECT_EQ(options.width, 123);  // untouched on failure
    }
}

TEST(RunnerOptionsTest, UsageListsEveryFlagAndOp) {
    std::string usage = RunnerOptions::Usage();
    for (const char* word :
         {"--headless", "--script",   "--data-dir",   "--content", "--settings", "--seed",
          "--clock",    "--step",     "--time-scale", "--size",    "--help",     "--version",
          "\"wait\"",   "\"frames\"", "\"tap\"",      "\"drag\"",  "\"key\"",    "\"screenshot\"",
          "\"prefs\"",  "\"tree\"",   "\"quit\"",     "\"pause\"", "\"focus\"",  "\"notifications\""}) {
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    }
}

}  // namespace
