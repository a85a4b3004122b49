/*
 * Turns sprite names into shared sprites, using PNG files and JSON sidecars under the root's
 * Sprites folder, and remembers each result so that later requests return the same object. All
 * state sits in one process-wide Library reached through State(). Get drops a trailing .png from
 * the name, looks in the cache, then reads the sidecar and picks either the picture or a
 * placeholder. Sprites from elsewhere are made by FromBytes and enter the cache only through Add.
 * Malformed sidecars and set files throw ContentError, while missing artwork yields a placeholder.
 */
#include "engine/render/SpriteLibrary.h"
#include "engine/content/ContentError.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Filled lazily by Get and GetSet. The sets hold their own references, so a sprite removed or
// replaced in the sprites map lives on in a set built earlier.
struct Library {
    std::string root = "content";
    std::map<std::string, SpritePtr, std::less<>> sprites;
    std::map<int, std::shared_ptr<const SpriteSet>> sets;
    std::set<std::string, std::less<>> placeholders;
    int placeholderWidth = 128;
    int placeholderHeight = 128;
};

Library& State() {
    static Library library;
    return library;
}

// A name must stay inside the sprites folder: "../x" or "/x" would read elsewhere.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes. Backslashes are
    // refused above because only some platforms split paths at them.
    for (const fs::path& part : fs::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

fs::path SpritePath(std::string_view name, std::string_view extension) {
    return fs::path(State().root) / "Sprites" / (std::string(name) + std::string(extension));
}

ContentError FieldError(const std::string& file, std::string_view field, std::string_view problem) {
    return ContentError(file, std::string(field), std::string(problem));
}

ContentError FieldError(const fs::path& file, std::string_view field, std::string_view problem) {
    return FieldError(file.string(), field, problem);
}

float Number(const nlohmann::json& value, const std::string& file, std::string_view field) {
    if (!value.is_number()) throw FieldError(file, field, "must hold numbers");
    return value.get<float>();
}

using Sidecar = SpriteLibrary::Sidecar;

// A missing sidecar is normal and gives the defaults. One that exists but cannot be opened yields
// empty text, which ParseSidecar rejects with an error.
Sidecar ReadSidecar(std::string_view name) {
    fs::path file = SpritePath(name, ".json");
    if (!fs::exists(file)) return {};
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return SpriteLibrary::ParseSidecar(text, file.string());
}

// Makes "ui/a.png" and "ui/a" share one cache entry. The length test leaves a bare ".png" as it
// is, so the result never becomes empty that way.
std::string Canonical(std::string_view name) {
    std::string out(name);
    if (out.size() > 4 && out.compare(out.size() - 4, 4, ".png") == 0) out.resize(out.size() - 4);
    return out;
}

}  // namespace

SpriteLibrary::Sidecar SpriteLibrary::ParseSidecar(std::string_view text, const std::string& file) {
    Sidecar sidecar;
    // With exceptions off, a syntax error comes back as a discarded value, so it is reported with
    // the file name like the other errors.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw FieldError(file, "(file)", "is not a JSON object");
    // Call only after contains(field): operator[] on a non-const object would insert a null for a
    // missing key.
    auto numbers = [&](const char* field, size_t count) {
        const nlohmann::json& value = json[field];
        if (!value.is_array() || value.size() != count) {
            throw FieldError(file, field, "must be a list of " + std::to_string(count) + " numbers");
        }
        std::vector<float> out;
        for (const nlohmann::json& v : value)
            out.push_back(Number(v, file, field));
        return out;
    };
    if (json.contains("pivot")) {
        std::vector<float> p = numbers("pivot", 2);
        sidecar.info.pivot = {p[0], p[1]};
    }
    if (json.contains("ppu")) {
        sidecar.info.pixelsPerUnit = Number(json["ppu"], file, "ppu");
        if (!(sidecar.info.pixelsPerUnit > 0)) throw FieldError(file, "ppu", "must be above 0");
    }
    if (json.contains("border")) {
        std::vector<float> b = numbers("border", 4);
        for (float v : b) {
            if (v < 0) throw FieldError(file, "border", "must not be negative");
        }
        // The list order is left, bottom, right, top, following SpriteBorder's members: [4, 8, 4,
        // 2] means 8 at the bottom and 2 at the top.
        sidecar.info.border = {b[0], b[1], b[2], b[3]};
    }
    if (json.contains("size")) {
        std::vector<float> s = numbers("size", 2);
        // Checked before the cast cuts off fractions: 0.5 would become 0, which callers read as
        // "no size given". 64.9 is accepted as 64.
        if (s[0] < 1 || s[1] < 1) throw FieldError(file, "size", "must be at least 1 x 1");
        sidecar.width = static_cast<int>(s[0]);
        sidecar.height = static_cast<int>(s[1]);
    }
    return sidecar;
}

// The result is not cached. Empty or undecodable bytes fall through to a placeholder that keeps
// the sidecar's pivot, scale and border; origin only names the source in sidecar errors.
SpritePtr SpriteLibrary::FromBytes(const std::string& name, const std::string& png,
                                   const std::string& sidecarText, const std::string& origin) {
    Sidecar sidecar = sidecarText.empty() ? Sidecar{} : ParseSidecar(sidecarText, origin);
    if (!png.empty()) {
        if (SpritePtr sprite = Sprite::DecodePng(png, name, sidecar.info)) return sprite;
    }
    Library& library = State();
    int w = sidecar.width > 0 ? sidecar.width : library.placeholderWidth;
    int h = sidecar.height > 0 ? sidecar.height : library.placeholderHeight;
    return Sprite::Placeholder(name, w, h, sidecar.info);
}

void SpriteLibrary::Remove(const SpritePtr& sprite) {
    if (sprite == nullptr) return;
    Library& library = State();
    auto found = library.sprites.find(sprite->Name());
    // Comparing the pointer keeps a newer sprite that has since been added under the same name.
    if (found != library.sprites.end() && found->second == sprite) library.sprites.erase(found);
}

void SpriteLibrary::SetRoot(const std::string& contentFolder) {
    State().root = contentFolder;
    // Cached sprites and sets came from the old folder. This also drops sprites put in through
    // Add.
    Clear();
}

const std::string& SpriteLibrary::Root() {
    return State().root;
}

// Placeholders are cached too, so a PNG that appears later goes unnoticed until the entry is
// removed, replaced or cleared. If the sidecar is malformed the exception leaves nothing cached,
// and the next call reads it again.
SpritePtr SpriteLibrary::Get(std::string_view requested) {
    Library& library = State();
    std::string name = Canonical(requested);
    auto found = library.sprites.find(name);
    if (found != library.sprites.end()) return found->second;

    SpritePtr sprite;
    if (!IsSafeName(name)) {
        Log::Warning("sprite: bad name '" + name + "', drawn as a placeholder");
        sprite = Sprite::Placeholder(name, library.placeholderWidth, library.placeholderHeight);
    } else {
        Sidecar sidecar = ReadSidecar(name);
        fs::path png = SpritePath(name, ".png");
        if (fs::exists(png)) {
            // Its pixels decode at its first draw: the game's templates name
            // many pictures the first screens never show.
            sprite = Sprite::LoadPngWhenDrawn(png.string(), name, sidecar.info);
        } else {
            // The sidecar's size matters only without a picture; a PNG brings its own.
            int w = sidecar.width > 0 ? sidecar.width : library.placeholderWidth;
            int h = sidecar.height > 0 ? sidecar.height : library.placeholderHeight;
            sprite = Sprite::Placeholder(name, w, h, sidecar.info);
        }
    }
    if (sprite->IsPlaceholder()) library.placeholders.insert(name);
    library.sprites.emplace(name, sprite);
    return sprite;
}

bool SpriteLibrary::HasArtwork(std::string_view name) {
    std::string canonical = Canonical(name);
    // A picture added from a loaded pack counts like one in the folder.
    auto added = State().sprites.find(canonical);
    if (added != State().sprites.end() && added->second != nullptr && !added->second->IsPlaceholder())
        return true;
    return IsSafeName(canonical) && fs::exists(SpritePath(canonical, ".png"));
}

void SpriteLibrary::Add(SpritePtr sprite) {
    if (sprite == nullptr) return;
    State().sprites[sprite->Name()] = std::move(sprite);
}

std::shared_ptr<const SpriteSet> SpriteLibrary::GetSet(int id) {
    Library& library = State();
    auto found = library.sets.find(id);
    if (found != library.sets.end()) return found->second;
    fs::path file = fs::path(library.root) / "Sprites" / "Sets" / (std::to_string(id) + ".json");
    if (!fs::exists(file)) return nullptr;
    std::ifstream in(file);
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    // A missing "sprites" key becomes null here and fails the array test, giving the same error.
    if (json.is_discarded() || !json.is_object() || !json["sprites"].is_array()) {
        throw FieldError(file, "sprites", "must be a list of sprite names");
    }
    std::vector<std::string> names;
    for (const nlohmann::json& v : json["sprites"]) {
        if (!v.is_string()) throw FieldError(file, "sprites", "must hold only names");
        names.push_back(v.get<std::string>());
    }
    AddSet(id, names);
    return library.sets[id];
}

// Order and duplicates are kept, since a sprite's position in the list is its index in the set.
void SpriteLibrary::AddSet(int id, const std::vector<std::string>& names) {
    auto set = std::make_shared<SpriteSet>();
    set->id = id;
    for (const std::string& name : names)
        set->sprites.push_back(Get(name));
    State().sets[id] = std::move(set);
}

std::vector<std::string> SpriteLibrary::PlaceholderNames() {
    return {State().placeholders.begin(), State().placeholders.end()};
}

// True only the first time a name is noted; names Get has already recorded as placeholders return
// false.
bool SpriteLibrary::NotePlaceholder(std::string_view name) {
    return State().placeholders.emplace(name).second;
}

// Affects only placeholders made afterwards; cached ones keep their size. Clear leaves these
// values alone.
void SpriteLibrary::SetPlaceholderSize(int width, int height) {
    State().placeholderWidth = std::max(1, width);
    State().placeholderHeight = std::max(1, height);
}

void SpriteLibrary::Clear() {
    State().sprites.clear();
    State().sets.clear();
    State().placeholders.clear();
}

}  // namespace engine
