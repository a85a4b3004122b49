#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/ScriptDumps.h"
#include "tests/e2e/ScriptProgram.h"
#include "tests/support/LocalPackServer.h"

/// The whole game in-process, on a Wednesday morning unless the test moves
/// the clock (options.clock), with live events switched on by the remote
/// configuration: the texts given (a config key and its JSON text each, e.g.
/// "balloonriseconfig"), read from a file as a fetched remote text; restarted
/// without them when a test asks for the events off. A fixture base for the
/// live events' runs.
class LiveEventRun : public GameRun {
protected:
    explicit LiveEventRun(engine::json::Value eventTexts)
        : GameRun(NotStarted{}), eventTexts_(std::move(eventTexts)) {
        options.seed = 4;
        options.clock = "2024-05-01T08:00:00Z";  // a Wednesday
    }

    /// A new start of the game on the saved data, as a new process, up to the home taking taps.
    void Start(bool eventsOn = true) {
        game::GameSettings::Use(
            RemoteFileSettings(data.Path(), eventsOn ? eventTexts_ : engine::json::Value::object()));
        Boot();
        harness->RunGameSeconds(8.0);
    }

private:
    engine::json::Value eventTexts_;
};

/// A live event's scripts through the real program on one data folder, the
/// remote configuration (the texts given, after the consent's) served by a
/// static server on loopback, read by the settings file every run passes.
class LiveEventScriptRun : public ::testing::Test {
protected:
    explicit LiveEventScriptRun(engine::json::Value eventTexts) : eventTexts_(std::move(eventTexts)) {}

    /// Serves the remote texts (again, after the server was put down).
    void ServeRemote() { server = testing_support::ServeRemoteConfig(data.Path(), RemoteTexts(eventTexts_)); }

    /// Runs the script; every screen its tree dumps caught must be whole.
    ScriptRun Run(const std::string& script, const std::string& clock) {
        ScriptRun run = RunScriptWithSettings(script, data.Path(), 5, clock);
        screen_checks::ExpectEveryDumpWhole(data.Path());
        return run;
    }

    engine::json::Value Json(const std::string& file) { return script_dumps::Json(data / file); }
    /// Whether the object at path of a tree dump is active itself; false when the dump has none.
    bool ActiveInTree(const std::string& file, const std::string& path) {
        return script_dumps::Active(Json(file), path);
    }
    std::string TextInTree(const std::string& file, const std::string& path) {
        return script_dumps::Text(Json(file), path);
    }
    bool ActiveEndingIn(const std::string& file, const std::string& tail) {
        return testing_support::ActiveEndingIn(data / file, tail);
    }

    engine::TempFolder data;
    std::unique_ptr<testing_support::LocalPackServer> server;

private:
    engine::json::Value eventTexts_;
};
