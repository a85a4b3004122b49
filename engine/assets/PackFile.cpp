/*
 * Reads and writes packs made of a magic line, a one-line JSON index and the entries' bytes laid
 * end to end. The index holds sizes but no offsets, so Read finds each entry by adding up the
 * sizes before it, and Write must emit the bytes in index order. Read accepts a pack only when the
 * sizes use up its bytes exactly.
 */
#include "engine/assets/PackFile.h"

#include <set>

#include "engine/content/ContentError.h"
#include "engine/json/Json.h"

namespace engine {
namespace {

// The newline is part of the match, so a longer first line such as "BVPACK 10" is refused.
constexpr std::string_view kMagic = "BVPACK 1\n";

bool IsKind(std::string_view kind) {
    return kind == "json" || kind == "png" || kind == "sidecar";
}

}  // namespace

bool PackFile::IsEntryName(std::string_view name) {
    if (name.empty() || name.size() > 256 || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    // Walks the segments between slashes. In "ui/door" the first ends at 2 and the second at 7,
    // after which start is 8 and the loop stops. "a//b" gives an empty segment and fails, as do
    // "." and "..", so a name cannot climb out of a folder.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            bool fine = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
            if (!fine) return false;
        }
        start = end + 1;
    }
    return true;
}

std::vector<PackFile::Entry> PackFile::Read(const std::string& pack, std::string_view bytes) {
    if (bytes.substr(0, kMagic.size()) != kMagic) throw ContentError(pack, "", "is not a content pack");
    bytes.remove_prefix(kMagic.size());
    size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) throw ContentError(pack, "index", "has no end");
    json::Value index;
    try {
        index = json::Parse(bytes.substr(0, lineEnd));
    } catch (const std::exception& error) {
        throw ContentError(pack, "index", std::string("is not JSON: ") + error.what());
    }
    bytes.remove_prefix(lineEnd + 1);
    if (!index.is_object() || !index.contains("entries") || !index.at("entries").is_array())
        throw ContentError(pack, "index", "has no list of entries");

    std::vector<Entry> entries;
    std::set<std::pair<std::string, std::string>> seen;
    size_t offset = 0;
    for (const json::Value& item : index.at("entries")) {
        // Each item is either appended or throws, so the count so far is also this item's position
        // in the index.
        const std::string field = "entries[" + std::to_string(entries.size()) + "]";
        if (!item.is_object() || !item.contains("name") || !item.contains("kind") || !item.contains("size"))
            throw ContentError(pack, field, "needs a name, a kind and a size");
        const json::Value& name = item.at("name");
        const json::Value& kind = item.at("kind");
        const json::Value& size = item.at("size");
        if (!name.is_string() || !IsEntryName(name.get<std::string>()))
            throw ContentError(pack, field + ".name", "is not an entry name");
        if (!kind.is_string() || !IsKind(kind.get<std::string>()))
            throw ContentError(pack, field + ".kind", "is not json, png or sidecar");
        // Offset never exceeds the byte count, so the subtraction cannot wrap, whereas adding a
        // huge size to offset could. With 100 bytes and offset 70, a size of 30 fits and 31 is
        // refused.
        if (!size.is_number_unsigned() || size.get<std::uint64_t>() > bytes.size() - offset)
            throw ContentError(pack, field + ".size", "runs past the end of the pack");
        Entry entry{name.get<std::string>(), kind.get<std::string>(), {}};
        // The kind is part of the key because a sprite's png and its sidecar share one name.
        if (!seen.emplace(entry.name, entry.kind).second)
            throw ContentError(pack, field + ".name", "repeats \"" + entry.name + "\"");
        size_t length = static_cast<size_t>(size.get<std::uint64_t>());
        entry.bytes.assign(bytes.substr(offset, length));
        offset += length;
        entries.push_back(std::move(entry));
    }
    if (offset != bytes.size()) throw ContentError(pack, "", "has bytes after its last entry");
    return entries;
}

std::string PackFile::Write(const std::vector<Entry>& entries) {
    json::Value list = json::Value::array();
    for (const Entry& entry : entries)
        list.push_back({{"name", entry.name}, {"kind", entry.kind}, {"size", entry.bytes.size()}});
    json::Value index = json::Value::object();
    index["entries"] = list;
    std::string out(kMagic);
    // Without an indent dump() stays on one line and escapes newlines inside strings, so the first
    // newline Read finds is the index's end.
    out += index.dump();
    out += '\n';
    for (const Entry& entry : entries)
        out += entry.bytes;
    return out;
}

}  // namespace engine
