#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// Where the catalog and the packs missing from the device come from: nowhere
/// (the embedded folder alone), another folder, or an http(s) server that
/// serves "<base>/catalog.json" and "<base>/<file>" for each file the catalog
/// names. A plain value.
struct PackSource {
    enum class Kind { None, Folder, Http };
    Kind kind = Kind::None;
    std::string base;  // Http: the address without a trailing '/'; Folder: the folder

    /// "" = None; "http://..." or "https://..." = Http; anything else = a folder.
    /// A folder that is the embedded folder itself counts as None.
    static PackSource Parse(const std::string& text, const std::filesystem::path& embeddedFolder);
    std::string Describe() const;                       // for log lines
    std::string Locate(const std::string& file) const;  // the file's URL or path
};

}  // namespace engine
