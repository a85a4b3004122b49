#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/WindowRun.h"
#include "app/WindowScriptRun.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Application.h"
#include "engine/files/DataFolder.h"
#include "engine/files/DataFolderLock.h"
#include "engine/runner/Harness.h"
#include "engine/runner/RunnerOptions.h"
#include "engine/services/CrashReporter.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"

namespace {

/// Content in the working folder wins; else the tree's own content folder,
/// so the program runs from the build folder too.
std::string DefaultContent() {
    if (std::filesystem::is_directory("content")) return "content";
    return BLOOMVALE_SOURCE_CONTENT;
}

/// Runs the game's frames; an error that escapes them is reported as a
/// crash while the data folder is still the run's, then passed on.
template <class Run>
int Reported(Run run) {
    try {
        return run();
    } catch (const std::exception& error) {
        engine::CrashReporter::Current().RecordException(error, true);
        throw;
    }
}

int ScriptStatus(const engine::ScriptResult& result) {
    if (result.ok) return 0;
    std::cerr << "bloomvale: " << result.message << "\n";
    return 1;
}

int RunHeadless(engine::Harness& harness) {
    if (harness.options().scriptFile.empty()) return 0;
    return ScriptStatus(harness.RunFile(harness.options().scriptFile));
}

int RunWindow(engine::Harness& harness) {
    if (harness.options().scriptFile.empty()) return app::WindowRun::Run(harness);
    return ScriptStatus(app::WindowScriptRun::Run(harness));
}

// A failure on standard error; in the window also in a desktop message box,
// since a player who started the game from a menu sees no terminal. A script
// plays unattended: nobody would close the box.
int Fail(const engine::RunnerOptions& options, const std::string& message) {
    std::cerr << "bloomvale: " << message << "\n";
    if (!options.headless && options.scriptFile.empty()) app::WindowRun::ShowStartupError(message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    engine::RunnerOptions options;
    engine::RunnerOptions::ParseResult parsed = engine::RunnerOptions::Parse(argc, argv, options);
    if (!parsed.ok) {
        std::cerr << "bloomvale: " << parsed.error << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << engine::RunnerOptions::Usage();
        return 0;
    }
    engine::Application::SetVersion(BLOOMVALE_VERSION);
    if (options.version) {
        std::cout << "bloomvale " << engine::Application::version() << "\n";
        return 0;
    }
    if (options.contentDir.empty()) {
        options.contentDir = DefaultContent();
    } else if (!std::filesystem::is_directory(options.contentDir)) {
        // Said first: every content error after it would only be a symptom.
        return Fail(options, "the content folder '" + options.contentDir + "' does not exist");
    }
    // The game is laid out for a portrait phone: a wider --size letterboxes it.
    options.keepAspectWidth = 540;
    options.keepAspectHeight = 960;

    // One game per data folder, held to the exit: a second copy on the same
    // saves would write over the first one's progress. Taken before anything
    // opens a saved file, so a refused start changes nothing.
    engine::DataFolder::SetOverride(options.dataDir);
    engine::DataFolderLock folderLock;
    std::string lockProblem;
    if (!folderLock.Acquire(engine::DataFolder::Path(), lockProblem)) return Fail(options, lockProblem);

    try {
        if (!options.settingsFile.empty())
            game::GameSettings::Use(game::GameSettings::Load(options.settingsFile));
        if (options.headless) {
            engine::Harness harness(options);
            engine::Application::SetVersion(BLOOMVALE_VERSION);
            game::StartupScene::Register();
            return Reported([&harness] {
                harness.Start(game::SceneManager::kStartUpScene);
                return RunHeadless(harness);
            });
        }
        if (!app::WindowRun::InitVideo()) return Fail(options, "cannot open a window (no display?)");
        int status = 0;
        {
            engine::Harness harness(options, std::make_shared<engine::SdlMixerBackend>());
            engine::Application::SetVersion(BLOOMVALE_VERSION);
            game::StartupScene::Register();
            status = Reported([&harness] {
                harness.Start(game::SceneManager::kStartUpScene);
                return RunWindow(harness);
            });
        }
        app::WindowRun::Shutdown();
        return status;
    } catch (const std::exception& error) {
        return Fail(options, error.what());
    }
}
