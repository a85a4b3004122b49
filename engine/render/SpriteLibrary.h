#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// Finds sprites by name in the content folder and keeps each one loaded
/// once: "Items/L1_Flower" is <root>/Sprites/Items/L1_Flower.png, with an
/// optional sidecar <root>/Sprites/Items/L1_Flower.json
///   {"pivot": [0.5, 0.5], "ppu": 100, "border": [left, bottom, right, top], "size": [w, h]}
/// ("size" is only the placeholder's size while the PNG does not exist).
/// A name with no PNG gets a placeholder, so Get never returns null.
/// Sprite sets come from <root>/Sprites/Sets/<id>.json {"sprites": ["name", ...]}
/// or from AddSet. One library for the program; main thread only.
class SpriteLibrary final {
public:
    /// What a sidecar file says: the sprite's info, and the placeholder's size
    /// (0 = the library's) while there is no PNG.
    struct Sidecar {
        SpriteInfo info;
        int width = 0;
        int height = 0;
    };

    static void SetRoot(const std::string& contentFolder);  // forgets every cached sprite and set
    static const std::string& Root();

    /// Throws std::runtime_error naming the file and field when the PNG or the
    /// sidecar is broken: content is ours and must be fixed.
    static SpritePtr Get(std::string_view name);
    static bool HasArtwork(std::string_view name);  // a PNG exists for it, or a loaded pack added it

    /// Registers a sprite made in code (a download, a snapshot) under its name;
    /// Get returns it from then on, until SetRoot or Clear.
    static void Add(SpritePtr sprite);
    /// Forgets the sprite registered under its name, if it is still that one.
    static void Remove(const SpritePtr& sprite);

    /// A sprite from bytes that came with packed content: the PNG when there is
    /// one (bytes that are not an image log a warning and give a placeholder),
    /// else a placeholder; `sidecar` is the sidecar's text or empty. Throws
    /// ContentError naming `origin` and the field when the sidecar is broken.
    static SpritePtr FromBytes(const std::string& name, const std::string& png, const std::string& sidecar,
                               const std::string& origin);
    static Sidecar ParseSidecar(std::string_view text, const std::string& origin);  // throws ContentError

    static std::shared_ptr<const SpriteSet> GetSet(int id);  // null when there is no such set
    static void AddSet(int id, const std::vector<std::string>& names);

    /// Names drawn as placeholders since the last SetRoot or Clear, sorted: the
    /// art still missing. Drawers that make their own stand-ins report them here.
    static std::vector<std::string> PlaceholderNames();
    static bool NotePlaceholder(std::string_view name);  // true when name was not noted yet

    static void SetPlaceholderSize(int width, int height);  // default 128 x 128
    static void Clear();                                    // drops the cache, keeps the root
};

}  // namespace engine
