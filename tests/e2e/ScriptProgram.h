#pragma once
// The built bloomvale run headless on a script of tests/scripts, as the
// account and cloud-save scripts run it: from a folder holding its
// settings.json, over a data folder of the test's, with a fixed seed and clock.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "tests/support/LocalPackServer.h"

namespace testing_support {

/// Runs the script; its output goes to logName in folder. The exit status, -1 when it did not exit.
inline int RunScriptProgram(const std::filesystem::path& folder, const char* script,
                            const std::filesystem::path& data, const std::string& logName) {
    const std::filesystem::path file =
        std::filesystem::path(BLOOMVALE_SOURCE_CONTENT).parent_path() / "tests/scripts" / script;
    const std::string command = "cd '" + folder.string() + "' && '" + BLOOMVALE_BINARY +
                                "' --headless --script '" + file.string() + "' --data-dir '" + data.string() +
                                "' --settings settings.json --seed 5 --clock 2024-05-01T08:00:00Z > " +
                                logName + " 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The texts of the objects of a tree dump that are active themselves, one a line.
inline std::string TreeTexts(const std::filesystem::path& treeFile) {
    const std::string text = engine::Files::ReadAll(treeFile).value_or("");
    engine::json::Value dump = engine::json::Parse(text.empty() ? "{}" : text);
    std::string texts;
    for (const engine::json::Value& object : dump["objects"])
        if (object.contains("text") && object["active"] == true)
            texts += object["text"].get<std::string>() + "\n";
    return texts;
}

/// Whether an object of a tree dump whose path ends in tail is active itself.
inline bool ActiveEndingIn(const std::filesystem::path& treeFile, const std::string& tail) {
    const std::string text = engine::Files::ReadAll(treeFile).value_or("");
    const engine::json::Value dump = engine::json::Parse(text.empty() ? "{}" : text);
    for (const engine::json::Value& item : dump["objects"]) {
        const std::string path = item["path"].get<std::string>();
        if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
            item["active"].get<bool>())
            return true;
    }
    return false;
}

/// A server on loopback serving remote as the remote configuration, and
/// folder/settings.json pointing the program at it with the tutorials off and
/// the further settings given: what a script run passes as its --settings.
inline std::unique_ptr<LocalPackServer> ServeRemoteConfig(
    const std::filesystem::path& folder, const engine::json::Value& remote,
    engine::json::Value settings = engine::json::Value::object()) {
    auto server = std::make_unique<LocalPackServer>();
    server->Put("remote.json", engine::json::Dump(remote));
    settings["tutorials"] = false;
    settings["remoteConfigSource"] = server->Base() + "/remote.json";
    std::ofstream(folder / "settings.json") << engine::json::Dump(settings);
    return server;
}

}  // namespace testing_support
