/*
 * Turns catalog JSON into checked maps of packs and addresses, writes them back as JSON and
 * answers which packs an address needs. Parse reads the version, then the packs, then the
 * addresses; each address is checked against the packs already stored, so that order must stay.
 * The first fault throws a ContentError, so a caller gets a whole catalog or none. PacksFor leans
 * on those checks when it looks up packs by name.
 */
#include "engine/assets/PackCatalog.h"

#include <algorithm>

#include "engine/assets/Sha256.h"
#include "engine/content/ContentError.h"
#include "engine/json/Json.h"

namespace engine {
namespace {

constexpr std::string_view kPackExtension = ".pack";

ContentError EntryError(const std::string& catalog, const std::string& entry, const std::string& problem) {
    return ContentError(catalog, entry, problem);
}

// A value that is not an object gets the same error as one without the field, so callers need not
// test for an object first. The result refers into `object` and must not outlive it.
const json::Value& Member(const json::Value& object, const char* field, const std::string& catalog,
                          const std::string& entry) {
    if (!object.is_object() || !object.contains(field))
        throw EntryError(catalog, entry, std::string("has no \"") + field + "\"");
    return object.at(field);
}

std::string NameField(const json::Value& object, const char* field, const std::string& catalog,
                      const std::string& entry) {
    const json::Value& value = Member(object, field, catalog, entry);
    if (!value.is_string() || !PackCatalog::IsName(value.get<std::string>()))
        throw EntryError(catalog, entry,
                         std::string("has a ") + field + " that is not a name of [A-Za-z0-9_]");
    return value.get<std::string>();
}

PackEntry ReadPack(const std::string& catalog, const std::string& name, const json::Value& value) {
    const std::string entry = "packs." + name;
    if (!PackCatalog::IsName(name)) throw EntryError(catalog, entry, "is not a name of [A-Za-z0-9_]");
    if (!value.is_object()) throw EntryError(catalog, entry, "is not an object");
    PackEntry pack;
    pack.name = name;
    const json::Value& file = Member(value, "file", catalog, entry);
    // A file that is not a string becomes empty text, which fails the name test below, so one
    // error covers both cases.
    std::string text = file.is_string() ? file.get<std::string>() : std::string();
    // The length test comes first because the subtractions after it would wrap on a shorter text.
    // "room1.pack" is 10 characters; taking off the 5 of ".pack" leaves "room1", which passes.
    // ".pack" alone fails, and so does "a/b.pack", as a stem cannot hold a separator: the file
    // stays directly inside the folder it is joined to.
    bool named =
        text.size() > kPackExtension.size() &&
        text.compare(text.size() - kPackExtension.size(), kPackExtension.size(), kPackExtension) == 0 &&
        PackCatalog::IsName(std::string_view(text).substr(0, text.size() - kPackExtension.size()));
    if (!named)
        throw EntryError(catalog, entry, "has a file that is not a name of [A-Za-z0-9_] and \".pack\"");
    pack.file = text;
    const json::Value& size = Member(value, "size", catalog, entry);
    // Up to 2^53: a size every JSON reader takes exactly.
    constexpr std::int64_t kLargestSize = std::int64_t{1} << 53;
    // Unsigned values are compared before any conversion to a signed type: 2^63 would not fit in
    // int64_t, but it is above 2^53 and is refused here. A fraction such as 1.5 is neither kind of
    // integer and fails too, while 0 passes.
    bool whole = size.is_number_unsigned()
                     ? size.get<std::uint64_t>() <= static_cast<std::uint64_t>(kLargestSize)
                     : size.is_number_integer() && size.get<std::int64_t>() >= 0;
    if (!whole) throw EntryError(catalog, entry, "has a size that is not a whole number of bytes");
    pack.size = size.get<std::int64_t>();
    const json::Value& hash = Member(value, "sha256", catalog, entry);
    // PackStore compares digests as plain strings, so the spelling must be exact, letter case
    // included.
    if (!hash.is_string() || !Sha256::IsHexDigest(hash.get<std::string>()))
        throw EntryError(catalog, entry, "has a sha256 that is not 64 lowercase hex digits");
    pack.sha256 = hash.get<std::string>();
    // The field is optional and stays false when absent, but a present value of another type, null
    // included, is an error.
    if (value.contains("withCatalog")) {
        if (!value.at("withCatalog").is_boolean())
            throw EntryError(catalog, entry, "has a withCatalog that is not true or false");
        pack.withCatalog = value.at("withCatalog").get<bool>();
    }
    return pack;
}

AddressEntry ReadAddress(const std::string& catalog, const PackCatalog& read, const std::string& key,
                         const json::Value& value) {
    const std::string entry = "addresses." + key;
    if (!PackCatalog::IsName(key)) throw EntryError(catalog, entry, "is not a name of [A-Za-z0-9_]");
    AddressEntry address;
    address.key = key;
    address.pack = NameField(value, "pack", catalog, entry);
    // Parse has stored every pack by now, so a name not found here is missing from the whole
    // catalog.
    if (!read.packs.contains(address.pack))
        throw EntryError(catalog, entry, "names the pack \"" + address.pack + "\", which the catalog lacks");
    // No list means no dependencies. The order is kept as written; repeats and the address's own
    // pack are accepted here and merged in PacksFor.
    if (value.contains("dependencies")) {
        const json::Value& list = value.at("dependencies");
        if (!list.is_array()) throw EntryError(catalog, entry, "has dependencies that are not a list");
        for (const json::Value& item : list) {
            if (!item.is_string() || !PackCatalog::IsName(item.get<std::string>()))
                throw EntryError(catalog, entry, "has a dependency that is not a name of [A-Za-z0-9_]");
            std::string pack = item.get<std::string>();
            if (!read.packs.contains(pack))
                throw EntryError(catalog, entry,
                                 "depends on the pack \"" + pack + "\", which the catalog lacks");
            address.dependencies.push_back(pack);
        }
    }
    return address;
}

}  // namespace

bool PackCatalog::IsName(std::string_view text) {
    // Besides the character set, a name is limited to 128 characters, and the empty name is
    // refused.
    if (text.empty() || text.size() > 128) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

PackCatalog PackCatalog::Parse(const std::string& name, std::string_view text) {
    json::Value root;
    // Parser exceptions are turned into ContentError, so bad JSON reaches the caller in the same
    // form as a bad entry.
    try {
        root = json::Parse(text);
    } catch (const std::exception& error) {
        throw ContentError(name, "", std::string("is not JSON: ") + error.what());
    }
    if (!root.is_object()) throw ContentError(name, "", "is not a JSON object");
    PackCatalog catalog;
    const json::Value& version = Member(root, "version", name, "version");
    // The upper bound keeps the value within a 32-bit int, which the conversion below relies on.
    if (!version.is_number_integer() || version.get<std::int64_t>() < 1 ||
        version.get<std::int64_t>() > 1000000000)
        throw ContentError(name, "version", "is not a whole number from 1");
    catalog.version = version.get<int>();
    const json::Value& packs = Member(root, "packs", name, "packs");
    if (!packs.is_object()) throw ContentError(name, "packs", "is not an object");
    std::map<std::string, std::string> owners;  // file -> pack
    for (const auto& [packName, value] : packs.items()) {
        PackEntry pack = ReadPack(name, packName, value);
        // Two packs with one file would overwrite each other in the cache, where PackStore stores
        // packs by file name. A failed emplace leaves the first owner in the map, so the error can
        // name both packs.
        auto [owner, added] = owners.emplace(pack.file, packName);
        if (!added)
            throw EntryError(name, "packs." + packName, "shares its file with \"" + owner->second + "\"");
        catalog.packs.emplace(packName, std::move(pack));
    }
    const json::Value& addresses = Member(root, "addresses", name, "addresses");
    if (!addresses.is_object()) throw ContentError(name, "addresses", "is not an object");
    for (const auto& [key, value] : addresses.items())
        catalog.addresses.emplace(key, ReadAddress(name, catalog, key, value));
    return catalog;
}

std::string PackCatalog::ToText() const {
    json::Value root = json::Value::object();
    root["version"] = version;
    // Set even when there are no packs, as Parse demands the member; the same goes for the
    // addresses below.
    root["packs"] = json::Value::object();
    for (const auto& [name, pack] : packs) {
        json::Value entry = json::Value::object();
        entry["file"] = pack.file;
        entry["size"] = pack.size;
        entry["sha256"] = pack.sha256;
        entry["withCatalog"] = pack.withCatalog;
        root["packs"][name] = entry;
    }
    root["addresses"] = json::Value::object();
    for (const auto& [key, address] : addresses) {
        json::Value entry = json::Value::object();
        entry["pack"] = address.pack;
        entry["dependencies"] = address.dependencies;
        root["addresses"][key] = entry;
    }
    return root.dump(1);
}

// Null for an unknown key. The pointer leads into the map and lasts only as long as that entry.
const AddressEntry* PackCatalog::FindAddress(std::string_view key) const {
    auto found = addresses.find(key);
    return found == addresses.end() ? nullptr : &found->second;
}

std::vector<const PackEntry*> PackCatalog::PacksFor(std::string_view key) const {
    std::vector<const PackEntry*> out;
    const AddressEntry* address = FindAddress(key);
    if (address == nullptr) return out;
    // Each pack has one entry in the map, so comparing addresses is enough to spot a repeat. The
    // at() throws for a name without a pack, which Parse rules out but a catalog filled by hand
    // might not.
    auto add = [&](const std::string& name) {
        const PackEntry& pack = packs.at(name);
        if (std::find(out.begin(), out.end(), &pack) == out.end()) out.push_back(&pack);
    };
    // With dependencies story_common, room1, story_common and the pack room1, the result is
    // story_common, room1: the first mention fixes the place.
    for (const std::string& dependency : address->dependencies)
        add(dependency);
    add(address->pack);
    return out;
}

}  // namespace engine
