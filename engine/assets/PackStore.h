#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetWorker.h"
#include "engine/assets/PackCatalog.h"
#include "engine/assets/PackSource.h"
#include "engine/content/ContentFile.h"
#include "engine/net/HttpDownload.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The packs on the device: the embedded folder that ships with the game and
/// the cache of downloaded ones (the "packs" folder of the data folder). A pack
/// is on the device when one of them holds its file with the catalog's size and
/// SHA-256; the embedded copy is looked at first and never fetched again.
///
/// A missing pack is fetched from the source into "<file>.part" in the cache,
/// resumed from where a cut transfer stopped, checked (size, then SHA-256), made
/// durable and renamed into place; a part that does not check out is deleted.
/// Nothing ever reads a part file. Two fetches of one pack at a time share one
/// transfer. Owned by the asset system; main thread; every callback runs later,
/// on the main thread, never inside the call.
class PackStore final {
public:
    enum class Place { Missing, Embedded, Cached };

    /// A pack read into memory, checked and decoded; `error` set instead when it could not be.
    struct Contents {
        std::string error;
        std::vector<ContentFile> documents;
        std::vector<SpritePtr> sprites;
    };

    /// Bytes of one pack on the device so far while it is fetched (any thread may add).
    class Progress {
    public:
        std::int64_t Bytes() const;
        std::int64_t kept = 0;  // already in the part when the fetch began
        std::shared_ptr<HttpDownload> transfer = std::make_shared<HttpDownload>();  // the bytes added since
    };

    PackStore(std::filesystem::path embedded, std::filesystem::path cache, PackSource source,
              double stallSeconds);
    ~PackStore();  // cuts off transfers in flight; their callbacks never run
    PackStore(const PackStore&) = delete;
    PackStore& operator=(const PackStore&) = delete;

    void Locate(const PackEntry& pack, std::function<void(Place)> done);
    /// done("") once the pack is in the cache, else done(why, naming the pack).
    std::shared_ptr<const Progress> Fetch(const PackEntry& pack,
                                          std::function<void(const std::string&)> done);
    /// Reads the pack from the device, checks its hash again (a cached copy that
    /// does not match is removed) and decodes its documents and sprites; the
    /// pictures decode on several threads at once, those of every pack read
    /// meanwhile alongside.
    void Read(const PackEntry& pack, std::function<void(Contents)> done);

    const PackSource& Source() const { return source_; }
    const std::filesystem::path& CacheFolder() const;
    /// Runs `work` on the store's thread, then `reply` on the main thread.
    void Background(std::function<void()> work, std::function<void()> reply);

    struct Disk;  // the worker's side: folders and the hashes already checked

private:
    struct Transfer;
    void BeginTransfer(const PackEntry& pack, const std::shared_ptr<Transfer>& transfer);
    void CopyFromFolder(const PackEntry& pack, const std::shared_ptr<Transfer>& transfer);
    void FetchOverHttp(const PackEntry& pack, const std::shared_ptr<Transfer>& transfer, std::int64_t offset);
    bool IsCurrent(const PackEntry& pack, const std::shared_ptr<Transfer>& transfer) const;
    void End(const PackEntry& pack, const std::string& error);

    std::shared_ptr<Disk> disk_;
    PackSource source_;
    double stallSeconds_;
    std::map<std::string, std::shared_ptr<Transfer>> transfers_;  // by file
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::unique_ptr<AssetWorker>> decoders_;  // the pictures' threads; joined after the worker
    std::unique_ptr<AssetWorker> worker_;                 // last: joined before the rest goes
};

}  // namespace engine
