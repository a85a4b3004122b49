#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/json/Json.h"

/// Readers of what a script run leaves in its folder: JSON files, tree dumps,
/// preference dumps and the analytics log.
namespace script_dumps {

inline engine::json::Value Json(const std::filesystem::path& file) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::json::Parse(text.empty() ? "{}" : text);
}

/// The object of a tree dump at path; none when the dump has none.
inline const engine::json::Value* Object(const engine::json::Value& tree, const std::string& path) {
    for (const engine::json::Value& item : tree["objects"])
        if (item["path"] == path) return &item;
    return nullptr;
}

inline bool Active(const engine::json::Value& tree, const std::string& path) {
    const engine::json::Value* item = Object(tree, path);
    return item != nullptr && (*item)["active"].get<bool>();
}

inline std::string Text(const engine::json::Value& tree, const std::string& path) {
    const engine::json::Value* item = Object(tree, path);
    return item != nullptr && item->contains("text") ? (*item)["text"].get<std::string>() : "";
}

/// The wallet's amount of id in a preference dump.
inline int Wallet(const std::filesystem::path& prefsFile, const std::string& id) {
    const engine::json::Value synced =
        engine::json::Parse(Json(prefsFile).value("CurrencyDataManager", "{}"));
    return engine::json::Parse(synced["Currency"].get<std::string>())[id]["value"].get<int>();
}

/// Lines of the analytics log of the save folder that name event.
inline int Logged(const std::filesystem::path& saveFolder, const std::string& event) {
    std::ifstream in(saveFolder / "analytics-events.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"" + event + "\"") != std::string::npos) ++count;
    return count;
}

/// The parameters of each analytics event of that name in the save folder's
/// log, oldest first; an event sent without a list gives an empty object.
inline std::vector<engine::json::Value> LoggedParameters(const std::filesystem::path& saveFolder,
                                                         const std::string& event) {
    std::ifstream in(saveFolder / "analytics-events.jsonl");
    std::vector<engine::json::Value> found;
    for (std::string line; std::getline(in, line);) {
        const engine::json::Value entry = engine::json::Parse(line);
        if (entry.value("event", "") == event)
            found.push_back(entry.contains("parameters") ? entry["parameters"]
                                                         : engine::json::Value::object());
    }
    return found;
}

/// The sorting order a tree dump gives the canvas at path; -1 when it has none.
inline int Order(const engine::json::Value& tree, const std::string& path) {
    const engine::json::Value* item = Object(tree, path);
    return item != nullptr && item->contains("order") ? (*item)["order"].get<int>() : -1;
}

}  // namespace script_dumps
