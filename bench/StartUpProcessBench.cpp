// Start-up as a new player meets it, as a whole process: the real program on
// an empty data folder, with tests/scripts/start-up-to-home.jsonl, which
// waits until the terms popup takes a tap, agrees, and waits until the home
// takes a tap. Timed from outside, from just before the process is made to
// the arrival of each "mark" line on its output. The floor beside it, in the
// same run: the same program asked for its version (the binary and its
// libraries loaded, then the exit). Each repetition is one start; the
// medians are the figures.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

/// One run of the program: when each mark arrived, and how it ended.
struct ProgramRun {
    std::map<std::string, double> marksMs;  // by name, since just before the spawn
    double exitMs = 0;
    int status = -1;    // the exit status; -1 when it did not exit by itself
    std::string error;  // empty when the run worked
};

ProgramRun Launch(const std::vector<std::string>& args, const std::filesystem::path& folder) {
    ProgramRun run;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        run.error = "no pipe";
        return run;
    }
    const std::string errors = (folder / "stderr.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    std::string program = BLOOMVALE_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const Clock::time_point begin = Clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        run.error = "cannot start " + program;
        return run;
    }
    auto sinceBegin = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - begin).count(); };
    std::string pending;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        const double now = sinceBegin();
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            if (line.rfind("mark ", 0) == 0) run.marksMs[line.substr(5, line.find(':') - 5)] = now;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitMs = sinceBegin();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (run.status != 0) {
        std::string said = engine::Files::ReadAll(errors).value_or("");
        if (said.size() > 600) said = said.substr(said.size() - 600);
        run.error = "the program ended with status " + std::to_string(run.status) + ": " + said;
    }
    return run;
}

std::string ScriptFile() {
    return (std::filesystem::path(BLOOMVALE_BENCH_CONTENT).parent_path() /
            "tests/scripts/start-up-to-home.jsonl")
        .string();
}

// termsMs: to the terms popup taking a tap; homeMs (the time): to the home
// taking a tap after Agree; floorMs: the program's version run.
void BM_StartUpProcessToHome(benchmark::State& state) {
    double termsMs = 0;
    double homeMs = 0;
    double floorMs = 0;
    for (auto _ : state) {
        engine::TempFolder folder;
        const std::string settings = (folder / "settings.json").string();
        if (!engine::Files::WriteAtomically(settings, "{\"tutorials\": false}\n")) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
        ProgramRun floor = Launch({"--version"}, folder.Path());
        ProgramRun start =
            Launch({"--headless", "--script", ScriptFile(), "--data-dir", (folder / "save").string(),
                    "--content", BLOOMVALE_BENCH_CONTENT, "--settings", settings, "--seed", "5"},
                   folder.Path());
        if (!start.error.empty() || !floor.error.empty()) {
            state.SkipWithError((start.error.empty() ? floor.error : start.error).c_str());
            return;
        }
        if (!start.marksMs.contains("terms") || !start.marksMs.contains("home")) {
            state.SkipWithError("the script ended without marking the terms popup and the home");
            return;
        }
        termsMs = start.marksMs["terms"];
        homeMs = start.marksMs["home"];
        floorMs = floor.exitMs;
        state.SetIterationTime(homeMs / 1000.0);
    }
    state.counters["termsMs"] = termsMs;
    state.counters["homeMs"] = homeMs;
    state.counters["floorMs"] = floorMs;
}
BENCHMARK(BM_StartUpProcessToHome)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
