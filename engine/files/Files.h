#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whole-file reads and writes for saved data. A failure is logged and reported
/// through the result; nothing here throws.
class Files final {
public:
    /// Replaces the file with bytes so that a crash or power loss leaves either the
    /// old or the new content, never a mix: writes a temporary file in the same
    /// folder, flushes it to disk, renames it over the target and flushes the folder.
    /// The folder must exist. Returns false (and logs) when the file was not replaced;
    /// no temporary file is left behind either way.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

    /// Puts a finished file in place for good: flushes it to disk, renames it over
    /// the target (same folder) and flushes the folder. Returns false (and logs)
    /// when it was not moved; the source is then left where it was.
    static bool MoveDurably(const std::filesystem::path& from, const std::filesystem::path& to);

    /// The whole file, or empty when it is missing or unreadable (unreadable is logged).
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
};

}  // namespace engine
