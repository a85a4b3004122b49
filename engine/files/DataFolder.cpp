/*
 * Works out the data folder afresh on each call, from the override if one is set and otherwise
 * from the environment, so a new override shows in the next call to Path.
 */
#include "engine/files/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

// A string_view must not be built from null, so an unset variable becomes an empty view, which
// DefaultFor treats as unset.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

void DataFolder::SetOverride(const std::filesystem::path& folder) {
    Override() = folder;
}

std::filesystem::path DataFolder::DefaultFor(std::string_view xdgDataHome, std::string_view home) {
    // With "/data" the result is "/data/bloomvale"; "data" is relative, so the choice falls
    // through to home.
    if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "bloomvale";
    }
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "bloomvale";
    return std::filesystem::path("bloomvale-data");
}

std::filesystem::path DataFolder::Path() {
    std::filesystem::path folder =
        Override().empty() ? DefaultFor(Env("XDG_DATA_HOME"), Env("HOME")) : Override();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("files: cannot create data folder " + folder.string() + ": " + error.message());
    return folder;
}

}  // namespace engine
