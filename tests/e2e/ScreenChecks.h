#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files/Files.h"
#include "engine/json/Json.h"

/// What a player must never meet on a screen, checked over a tree dump (the
/// harness's DumpTree, or a script's "tree" file): a text cut or out of its
/// box, a text, toast or button standing off the screen, a missing picture
/// drawn as its labelled stand-in. Each fault adds a failure naming the
/// screen, the object's path and its rectangle.
namespace screen_checks {

inline bool OnScreen(const engine::json::Value& rect, float width, float height) {
    const float x = rect["x"].get<float>(), y = rect["y"].get<float>();
    const float w = rect["width"].get<float>(), h = rect["height"].get<float>();
    return x >= -0.5f && y >= -0.5f && x + w <= width + 0.5f && y + h <= height + 0.5f;
}

inline void ExpectWhole(const engine::json::Value& tree, const std::string& screen) {
    const float width = tree["screen"]["width"].get<float>();
    const float height = tree["screen"]["height"].get<float>();
    for (const engine::json::Value& object : tree["objects"]) {
        if (!object.value("active", true) || !object.contains("rect")) continue;
        const engine::json::Value& rect = object["rect"];
        if (rect["width"].get<float>() <= 0.0f || rect["height"].get<float>() <= 0.0f) continue;
        const std::string path = object["path"].get<std::string>();
        const std::string text = object.value("text", std::string());
        if (!text.empty() && !object.value("fits", true))
            ADD_FAILURE() << screen << ": '" << text << "' is cut at " << path << " " << rect.dump();
        if ((!text.empty() || object.value("button", false)) && !OnScreen(rect, width, height))
            ADD_FAILURE() << screen << ": " << (text.empty() ? "a button" : "'" + text + "'")
                          << " stands off the screen at " << path << " " << rect.dump();
        if (object.contains("placeholder"))
            ADD_FAILURE() << screen << ": the stand-in of the missing picture '"
                          << object["placeholder"].get<std::string>() << "' shows at " << path;
    }
}

/// The same over every tree dump a script run left in folder (its "*-tree.json"
/// files), each named after its file.
inline void ExpectEveryDumpWhole(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with("-tree.json")) continue;
        const std::string text = engine::Files::ReadAll(entry.path()).value_or("");
        const engine::json::Value tree = engine::json::Parse(text.empty() ? "{}" : text);
        if (tree.contains("screen") && tree.contains("objects")) ExpectWhole(tree, name);
    }
}

/// No screenshot a script run left in folder shows a missing picture's
/// labelled stand-in: the runner writes "<shot>-placeholders.json" beside any
/// shot that does, and each such file adds a failure naming the pictures.
inline void ExpectNoStandInShots(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with("-placeholders.json")) continue;
        std::string shot = name, pictures;
        try {
            const engine::json::Value note =
                engine::json::Parse(engine::Files::ReadAll(entry.path()).value_or(""));
            shot = note.value("screenshot", name);
            for (const engine::json::Value& shown : note.at("placeholders"))
                pictures += " '" + shown.value("picture", std::string()) + "' at " +
                            shown.value("path", std::string()) + ";";
        } catch (const std::exception& error) {
            pictures = std::string(" (its list cannot be read: ") + error.what() + ")";
        }
        ADD_FAILURE() << shot << " shows the stand-in of a missing picture:" << pictures;
    }
}

}  // namespace screen_checks
