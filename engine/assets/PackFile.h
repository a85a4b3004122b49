#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The layout of a content pack: data only, never anything that runs.
///   line 1: "BVPACK 1"
///   line 2: the index, one JSON line: {"entries": [{"name": "room1", "kind": "json", "size": 120}, ...]}
///   then every entry's bytes, in index order, to the end of the file.
/// Kinds: "json" (a document, named without ".json"), "png" (a sprite, named as
/// the sprite library names it) and "sidecar" (the sprite's sidecar JSON, named
/// like its sprite). scripts/make-packs writes the same layout.
class PackFile final {
public:
    struct Entry {
        std::string name;  // segments of [A-Za-z0-9_-] and dots, joined by "/"
        std::string kind;  // "json", "png" or "sidecar"
        std::string bytes;
    };

    /// Throws ContentError naming `pack` when the bytes are not a well-formed pack.
    static std::vector<Entry> Read(const std::string& pack, std::string_view bytes);
    static std::string Write(const std::vector<Entry>& entries);  // for tests and tools

    static bool IsEntryName(std::string_view name);
};

}  // namespace engine
