#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One pack file the catalog knows.
struct PackEntry {
    std::string name;          // [A-Za-z0-9_]+
    std::string file;          // name-like, ending ".pack"; the only part of a path or URL a catalog gives
    std::int64_t size = 0;     // bytes, >= 0
    std::string sha256;        // 64 lowercase hex digits
    bool withCatalog = false;  // must be on the device before this catalog is taken into use
};

/// One address: the pack that holds it and the packs it needs besides.
struct AddressEntry {
    std::string key;                        // [A-Za-z0-9_]+
    std::string pack;                       // a pack of the catalog
    std::vector<std::string> dependencies;  // packs of the catalog, in the order they load
};

/// What a content source offers: its version, its packs with their sizes and
/// hashes, and the addresses. Read from "catalog.json":
///   {"version": 3,
///    "packs": {"room1": {"file": "room1.pack", "size": 1234, "sha256": "...", "withCatalog": false}},
///    "addresses": {"room1": {"pack": "room1", "dependencies": ["story_common"]}}}
/// A plain value; a catalog in use is shared read-only.
class PackCatalog final {
public:
    int version = 0;  // >= 1 in a file; 0 = the empty catalog
    std::map<std::string, PackEntry, std::less<>> packs;
    std::map<std::string, AddressEntry, std::less<>> addresses;

    /// Throws ContentError naming `name` (the catalog) and the entry at fault:
    /// a key, pack or file name outside [A-Za-z0-9_] (files add ".pack"), a
    /// size that is not a whole number of bytes, a hash that is not 64 hex
    /// digits, or an address that names a pack the catalog lacks.
    static PackCatalog Parse(const std::string& name, std::string_view text);
    std::string ToText() const;  // what Parse reads back

    const AddressEntry* FindAddress(std::string_view key) const;
    /// The packs an address needs, its dependencies first, each once; empty for an unknown key.
    std::vector<const PackEntry*> PacksFor(std::string_view key) const;

    static bool IsName(std::string_view text);  // [A-Za-z0-9_]+
};

}  // namespace engine
