#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/render/Sprite.h"

namespace engine {

/// One pack held in memory: its documents parsed, its sprites made. While it
/// lives its sprites stand in the sprite library under their names; the last
/// owner to let go takes them out again. Shared by every load that needs it;
/// made and dropped on the main thread.
class LoadedPack final {
public:
    LoadedPack(std::string name, std::string sha256, std::vector<ContentFile> documents,
               std::vector<SpritePtr> sprites);
    ~LoadedPack();
    LoadedPack(const LoadedPack&) = delete;
    LoadedPack& operator=(const LoadedPack&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Sha256() const { return sha256_; }
    const ContentFile* Find(std::string_view document) const;
    const std::vector<ContentFile>& Documents() const { return documents_; }
    const std::vector<SpritePtr>& Sprites() const { return sprites_; }

private:
    std::string name_;
    std::string sha256_;
    std::vector<ContentFile> documents_;  // sorted by name
    std::vector<SpritePtr> sprites_;
};

/// What a load of one address hands out: the documents of the address's pack
/// and of the packs it depends on, by name. The address's own document is the
/// one named like the address ("room1" in the pack of "room1"). Holding it keeps
/// those packs, and their sprites, loaded.
class AssetContent final {
public:
    AssetContent(std::string key, std::vector<std::shared_ptr<const LoadedPack>> packs);

    const std::string& Key() const { return key_; }
    /// A document of the address's pack, else of its dependencies, last first; null when none has it.
    const ContentFile* Find(std::string_view document) const;
    /// The same; throws ContentError naming the address and the document when there is none.
    const ContentFile& Open(std::string_view document) const;
    /// The document named like the address.
    const ContentFile& Main() const { return Open(key_); }
    std::vector<std::string> DocumentNames() const;  // every pack's, own pack first
    const std::vector<std::shared_ptr<const LoadedPack>>& Packs() const {
        return packs_;
    }  // dependencies first

private:
    std::string key_;
    std::vector<std::shared_ptr<const LoadedPack>> packs_;
};

}  // namespace engine
