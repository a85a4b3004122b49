#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

/// The folder that keeps the player's data between runs (the preference store,
/// debug dumps). It is `$XDG_DATA_HOME/bloomvale`, else `$HOME/.local/share/bloomvale`,
/// unless the app set another folder from `--data-dir`. Static: one per process.
class DataFolder final {
public:
    /// The folder to use instead of the default; an empty path goes back to the default.
    /// Called by the app before anything opens a saved file.
    static void SetOverride(const std::filesystem::path& folder);

    /// The folder, created when missing. A folder that cannot be created is logged
    /// as an error and returned anyway: writes into it then fail and log.
    static std::filesystem::path Path();

    /// The default folder for these two environment values (empty = unset). A relative
    /// XDG_DATA_HOME is ignored, as the XDG rules say; with neither usable, a folder
    /// named "bloomvale-data" below the working folder.
    static std::filesystem::path DefaultFor(std::string_view xdgDataHome, std::string_view home);
};

}  // namespace engine
