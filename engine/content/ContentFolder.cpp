/*
 * Turns asset names into paths below a root folder and checks, reads or lists the JSON files
 * there. Exists and Open first strip an optional ".json", so both spellings reach the same file
 * and errors show the short one. The default root is shared by the process, but a ContentFolder
 * copies it when made, so SetRoot affects only the folders that Default makes afterwards.
 */
#include "engine/content/ContentFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {
namespace {

std::filesystem::path& DefaultRootPath() {
    static std::filesystem::path root = "content";
    return root;
}

// "Lantern/LanternTable.json" and "Lantern/LanternTable" both name "Lantern/LanternTable".
std::string AssetName(std::string_view name) {
    std::string result(name);
    if (result.ends_with(".json")) result.resize(result.size() - 5);
    return result;
}

}  // namespace

ContentFolder::ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}

ContentFolder ContentFolder::Default() {
    return ContentFolder(DefaultRootPath());
}
void ContentFolder::SetRoot(std::filesystem::path root) {
    DefaultRootPath() = std::move(root);
}
std::filesystem::path ContentFolder::DefaultRoot() {
    return DefaultRootPath();
}

bool ContentFolder::Exists(std::string_view name) const {
    // With an error_code, a failing lookup gives false instead of an exception.
    std::error_code error;
    return std::filesystem::is_regular_file(root_ / (AssetName(name) + ".json"), error);
}

ContentFile ContentFolder::Open(std::string_view name) const {
    std::string asset = AssetName(name);
    std::filesystem::path path = root_ / (asset + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(asset, "", "is missing: no file " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return ContentFile(asset, path, json::Parse(text.str()));
    } catch (const json::JsonError& error) {
        throw ContentError(asset, "", "is not valid JSON: " + error.Reason());
    }
}

std::vector<std::string> ContentFolder::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::path base = root_ / folder;
    // A missing folder sets error at construction, so the loop is skipped and the list comes back
    // empty.
    for (std::filesystem::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::filesystem::path relative = std::filesystem::path(folder) / it->path().stem();
        // Gives forward slashes on every platform, as asset names use.
        names.push_back(relative.generic_string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
