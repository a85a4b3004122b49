#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetContent.h"
#include "engine/assets/PackCatalog.h"
#include "engine/assets/PackStore.h"

namespace engine {

/// What every request hands back at once and fills in over later frames; its
/// caller polls it once a frame until `done`. `error` is empty on success.
struct AssetOperation {
    bool done = false;
    std::string error;
};

/// How many places hold an address: 1 for an address of the catalog, 0 for any other key.
struct LocateOperation final : AssetOperation {
    int locations = 0;
};

/// The bytes still to download for an address: the sizes of its pack and of the
/// packs it depends on that are not on the device.
struct SizeOperation final : AssetOperation {
    std::int64_t bytes = 0;
};

/// A download of an address with its dependencies, dependencies first.
struct DownloadOperation final : AssetOperation {
    std::int64_t totalBytes = 0;  // what was missing when it began
    float Progress() const;       // 0..1 of totalBytes; 1 once done with nothing to fetch

    std::int64_t finishedBytes_ = 0;  // of packs already fetched; set by the asset system
    std::shared_ptr<const PackStore::Progress> current_;
};

/// A load of an address: what is missing is fetched first, every pack is
/// checked again and decoded, and `content` holds them while it is kept.
struct LoadOperation final : AssetOperation {
    float progress = 0;                           // 0..1: the share of the address's packs in memory
    std::shared_ptr<const AssetContent> content;  // set on success only
};

/// Where an asset system finds its packs.
struct AssetSystemOptions {
    std::filesystem::path embeddedFolder;  // the packs shipped with the game, with their catalog.json
    std::filesystem::path cacheFolder;     // downloaded packs and the last adopted catalog
    std::string source;                    // "", a folder, or an http(s) address (see PackSource)
    double stallSeconds = 20;              // a pack transfer fails after this long without a byte
    double catalogTimeoutSeconds = 10;     // the whole request for the source's catalog
};

/// The addressed content packs: which catalog is in use, what is on the
/// device, downloads and reference-counted loads. It knows addresses, packs
/// and documents, nothing of what they mean.
///
/// The catalog in use at start is the embedded one or, with a source set, the
/// newer of the embedded one and the last one adopted from a source (kept in
/// the cache); a request made before it is in hand waits for it. The source's
/// own catalog is read in the background and taken into use once the packs it
/// marks "withCatalog" are on the device; until then, or when it cannot be
/// read, the catalog in hand stays, with a warning. So a start without a
/// network never waits for one.
///
/// A key never becomes a path or an address: it is looked up in the catalog,
/// and only the catalog's checked file names reach the disk or the network.
/// Nothing is retried here: callers decide. One per program, reached through
/// Current(); main thread only; every operation is answered on a later frame.
class AssetSystem final {
public:
    static AssetSystem& Current();
    /// Drops the current system (its requests are never answered) for a new, unstarted one.
    static void Reset();

    AssetSystem();
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    /// Forgets everything but what is loaded, then reads the catalogs. A broken
    /// embedded catalog is ours and throws ContentError; a broken cached or
    /// downloaded one is logged and passed over.
    void Start(AssetSystemOptions options);
    /// Starts again with another source and the same folders.
    void SetSource(const std::string& source);
    bool Started() const { return store_ != nullptr; }
    const AssetSystemOptions& Options() const { return options_; }

    /// The catalog in use; null until it is in hand.
    std::shared_ptr<const PackCatalog> Catalog() const { return catalog_; }
    /// Calls `onRead` on a later frame once a source's catalog has been adopted
    /// or refused (at once when there is no source to read).
    void WhenSourceRead(std::function<void(bool adopted)> onRead);
    /// Goes back to the embedded catalog when another one is in hand, so that
    /// what ships with the game serves when a kept catalog's packs are gone
    /// and cannot be fetched. True when it switched.
    bool UseEmbeddedCatalog();

    std::shared_ptr<LocateOperation> Locate(const std::string& key);
    std::shared_ptr<SizeOperation> PendingSize(const std::string& key);
    std::shared_ptr<DownloadOperation> Download(const std::string& key);
    std::shared_ptr<LoadOperation> Load(const std::string& key);

private:
    using CatalogPtr = std::shared_ptr<const PackCatalog>;
    void WhenReady(std::function<void(const CatalogPtr&)> work);
    /// The same, for a key of that catalog; any other key fails `op` instead.
    void WhenAddress(const std::string& key, std::shared_ptr<AssetOperation> op,
                     std::function<void(const CatalogPtr&)> work);
    void SetCatalog(CatalogPtr catalog);
    void ReadSource();
    void Adopt(CatalogPtr catalog);
    void Missing(CatalogPtr catalog, std::vector<const PackEntry*> packs,
                 std::function<void(std::vector<const PackEntry*>)> done,
                 std::shared_ptr<std::vector<const PackEntry*>> found = nullptr, size_t next = 0);
    void FetchMissing(CatalogPtr catalog, std::vector<const PackEntry*> packs, size_t next,
                      std::shared_ptr<DownloadOperation> op, std::function<void(const std::string&)> done);
    using PackPtr = std::shared_ptr<const LoadedPack>;
    using PackReader = std::function<void(const PackPtr& pack, const std::string& error)>;
    /// Reads the address's packs, all at once, into `op`.
    void LoadPacks(const std::string& key, CatalogPtr catalog, std::shared_ptr<LoadOperation> op);
    /// The pack in memory, at once when it is; else read, once however many loads ask for it meanwhile.
    void ReadPack(const PackEntry& pack, PackReader done);
    void Later(std::function<void()> work);  // a step of a request
    void Tell(std::function<void()> work);   // a callback of the caller's

    AssetSystemOptions options_;
    std::unique_ptr<PackStore> store_;
    CatalogPtr catalog_;
    CatalogPtr embedded_;  // the shipped catalog, read at each start
    std::vector<std::function<void(const CatalogPtr&)>>
        waiting_;  // requests made before a catalog was in hand
    bool sourceRead_ = true;
    std::vector<std::function<void(bool)>> sourceWaiting_;
    bool adopted_ = false;
    std::map<std::string, std::weak_ptr<const LoadedPack>> loaded_;  // by pack name
    struct Reading {
        std::string sha256;
        std::vector<PackReader> waiting;
    };
    std::map<std::string, std::shared_ptr<Reading>> reading_;  // by pack name: reads under way
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
