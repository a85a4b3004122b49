/*
 * Keeps parsed packs in memory and finds documents by name, first inside one pack and then across
 * the packs of an address. A pack sorts its documents once, when it is built, so that lookups can
 * use binary search, and its sprites are registered in the sprite library from construction to
 * destruction. The content object shares ownership of its packs, stored dependencies first, and
 * walks them backwards, so the address's own pack wins when two packs hold a document of the same
 * name.
 */
#include "engine/assets/AssetContent.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

LoadedPack::LoadedPack(std::string name, std::string sha256, std::vector<ContentFile> documents,
                       std::vector<SpritePtr> sprites)
    : name_(std::move(name)),
      sha256_(std::move(sha256)),
      documents_(std::move(documents)),
      sprites_(std::move(sprites)) {
    std::sort(documents_.begin(), documents_.end(),
              [](const ContentFile& a, const ContentFile& b) { return a.Name() < b.Name(); });
    for (const SpritePtr& sprite : sprites_)
        SpriteLibrary::Add(sprite);
}

LoadedPack::~LoadedPack() {
    for (const SpritePtr& sprite : sprites_)
        SpriteLibrary::Remove(sprite);
}

const ContentFile* LoadedPack::Find(std::string_view document) const {
    auto found =
        std::lower_bound(documents_.begin(), documents_.end(), document,
                         [](const ContentFile& file, std::string_view name) { return file.Name() < name; });
    // lower_bound gives the first name not less than the one asked for, so equality must still be
    // tested: asking for "b" among "a" and "c" lands on "c" and yields null.
    return found != documents_.end() && found->Name() == document ? &*found : nullptr;
}

AssetContent::AssetContent(std::string key, std::vector<std::shared_ptr<const LoadedPack>> packs)
    : key_(std::move(key)), packs_(std::move(packs)) {}

const ContentFile* AssetContent::Find(std::string_view document) const {
    for (auto pack = packs_.rbegin(); pack != packs_.rend(); ++pack) {
        if (const ContentFile* file = (*pack)->Find(document)) return file;
    }
    return nullptr;
}

const ContentFile& AssetContent::Open(std::string_view document) const {
    if (const ContentFile* file = Find(document)) return *file;
    throw ContentError(key_, std::string(document), "is not a document of the address's packs");
}

std::vector<std::string> AssetContent::DocumentNames() const {
    std::vector<std::string> names;
    // A name held by two packs is listed twice, although Find reaches only the first of them.
    for (auto pack = packs_.rbegin(); pack != packs_.rend(); ++pack) {
        for (const ContentFile& file : (*pack)->Documents())
            names.push_back(file.Name());
    }
    return names;
}

}  // namespace engine
