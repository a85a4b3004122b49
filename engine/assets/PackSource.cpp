/*
 * Sorts a setting's text into no source, a folder or a server, and joins file names to the base
 * that results.
 */
#include "engine/assets/PackSource.h"

namespace engine {

PackSource PackSource::Parse(const std::string& text, const std::filesystem::path& embeddedFolder) {
    PackSource source;
    if (text.empty()) return source;
    if (text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0) {
        source.kind = Kind::Http;
        source.base = text;
        while (!source.base.empty() && source.base.back() == '/')
            source.base.pop_back();
        return source;
    }
    std::error_code error;
    // The error overload does not throw: if the paths cannot be compared, the result is false and
    // the text counts as a folder.
    if (std::filesystem::equivalent(text, embeddedFolder, error)) return source;
    source.kind = Kind::Folder;
    source.base = text;
    return source;
}

std::string PackSource::Describe() const {
    switch (kind) {
        case Kind::None:
            return "the embedded packs";
        case Kind::Folder:
            return "the folder " + base;
        case Kind::Http:
            return base;
    }
    return base;
}

std::string PackSource::Locate(const std::string& file) const {
    if (kind == Kind::Folder) return (std::filesystem::path(base) / file).string();
    return base + "/" + file;
}

}  // namespace engine
