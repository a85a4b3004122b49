#include "engine/assets/PackStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <vector>

#include "engine/assets/PackFile.h"
#include "engine/assets/Sha256.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/files/Files.h"
#include "engine/net/Http.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace fs = std::filesystem;

/// Touched only by jobs on the store's worker, so it needs no lock.
struct PackStore::Disk {
    fs::path embedded;
    fs::path cache;
    struct Checked {
        std::int64_t size = 0;
        std::int64_t modified = 0;
        std::string sha256;
    };
    std::map<std::string, Checked> checked;  // by path: files already hashed, as they were then

    static std::int64_t ModifiedNanos(const fs::path& file) {
        struct stat info {};
        if (::stat(file.c_str(), &info) != 0) return -1;
        return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    }

    // The file holds the pack: its size and hash as the catalog says. Hashes once per file version.
    bool Holds(const fs::path& file, const PackEntry& pack) {
        std::error_code error;
        std::uintmax_t size = fs::file_size(file, error);
        if (error || size != static_cast<std::uintmax_t>(pack.size)) return false;
        std::int64_t modified = ModifiedNanos(file);
        auto found = checked.find(file.string());
        if (found != checked.end() && found->second.size == pack.size && found->second.modified == modified)
            return found->second.sha256 == pack.sha256;
        std::optional<std::string> hash = Sha256::OfFile(file);
        if (!hash) return false;
        checked[file.string()] = {pack.size, modified, *hash};
        return *hash == pack.sha256;
    }

    void Forget(const fs::path& file) { checked.erase(file.string()); }
};

struct PackStore::Transfer {
    std::vector<std::function<void(const std::string&)>> waiters;
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    std::string sha256;
};

std::int64_t PackStore::Progress::Bytes() const {
    return kept + transfer->BytesSoFar();
}

namespace {

std::string PackText(const PackEntry& pack) {
    return "pack '" + pack.name + "'";
}

// Decodes a pack's bytes; throws ContentError naming the pack.
PackStore::Contents Decode(const PackEntry& pack, const std::string& bytes) {
    PackStore::Contents contents;
    std::map<std::string, std::pair<std::string, std::string>> sprites;  // name -> png, sidecar
    for (PackFile::Entry& entry : PackFile::Read(pack.name, bytes)) {
        if (entry.kind == "json") {
            contents.documents.push_back(ContentFile::FromText(entry.name, entry.bytes));
        } else if (entry.kind == "png") {
            sprites[entry.name].first = std::move(entry.bytes);
        } else {
            sprites[entry.name].second = std::move(entry.bytes);
        }
    }
    for (const auto& [name, parts] : sprites)
        contents.sprites.push_back(
            SpriteLibrary::FromBytes(name, parts.first, parts.second, pack.name + ":" + name));
    return contents;
}

}  // namespace

PackStore::PackStore(fs::path embedded, fs::path cache, PackSource source, double stallSeconds)
    : disk_(std::make_shared<Disk>()),
      source_(std::move(source)),
      stallSeconds_(stallSeconds),
      worker_(std::make_unique<AssetWorker>()) {
    disk_->embedded = std::move(embedded);
    disk_->cache = std::move(cache);
}

PackStore::~PackStore() {
    *alive_ = false;
    for (auto& [file, transfer] : transfers_)
        transfer->progress->transfer->Cancel();
}

const fs::path& PackStore::CacheFolder() const {
    return disk_->cache;
}

void PackStore::Background(std::function<void()> work, std::function<void()> reply) {
    AssetWorker* worker = worker_.get();
    worker->Run([worker, work = std::move(work), reply = std::move(reply)]() mutable {
        work();
        worker->Reply(std::move(reply));
    });
}

void PackStore::Locate(const PackEntry& pack, std::function<void(Place)> done) {
    auto place = std::make_shared<Place>(Place::Missing);
    Background(
        [disk = disk_, pack, place] {
            fs::path cached = disk->cache / pack.file;
            std::error_code error;
            if (disk->Holds(disk->embedded / pack.file, pack)) {
                *place = Place::Embedded;
            } else if (disk->Holds(cached, pack)) {
                *place = Place::Cached;
            } else if (fs::exists(cached, error)) {
                // Altered, or left by another catalog: no use to anyone now.
                Log::Warning("assets: the cached copy of " + PackText(pack) +
                             " does not match its catalog entry: removed");
                disk->Forget(cached);
                fs::remove(cached, error);
            }
        },
        [place, done = std::move(done)] { done(*place); });
}

void PackStore::Read(const PackEntry& pack, std::function<void(Contents)> done) {
    auto contents = std::make_shared<Contents>();
    Background(
        [disk = disk_, pack, contents] {
            auto matches = [&](const std::optional<std::string>& bytes) {
                return bytes && static_cast<std::int64_t>(bytes->size()) == pack.size &&
                       Sha256::Of(*bytes) == pack.sha256;
            };
            fs::path cached = disk->cache / pack.file;
            std::optional<std::string> bytes = Files::ReadAll(disk->embedded / pack.file);
            if (!matches(bytes)) {
                bytes = Files::ReadAll(cached);
                if (!bytes) {
                    contents->error = PackText(pack) + " is not on the device";
                    return;
                }
                if (!matches(bytes)) {
                    std::error_code error;
                    disk->Forget(cached);
                    fs::remove(cached, error);
                    contents->error =
                        PackText(pack) + " does not match its catalog entry: the cached copy was removed";
                    return;
                }
            }
            try {
                *contents = Decode(pack, *bytes);
            } catch (const std::exception& failure) {
                *contents = Contents{};
                contents->error = PackText(pack) + " cannot be read: " + failure.what();
            }
        },
        [contents, done = std::move(done)] { done(std::move(*contents)); });
}

std::shared_ptr<const PackStore::Progress> PackStore::Fetch(const PackEntry& pack,
                                                            std::function<void(const std::string&)> done) {
    auto found = transfers_.find(pack.file);
    if (found != transfers_.end() && found->second->sha256 == pack.sha256) {
        found->second->waiters.push_back(std::move(done));
        return found->second->progress;
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->sha256 = pack.sha256;
    transfer->waiters.push_back(std::move(done));
    if (found != transfers_.end()) {
        // Another catalog's copy of the same file is on its way: the file
        // cannot be both, so the older request gives way.
        found->second->progress->transfer->Cancel();
        End(pack, PackText(pack) + " was replaced by a newer catalog's copy while it downloaded");
    }
    transfers_[pack.file] = transfer;
    if (source_.kind == PackSource::Kind::None) {
        MainThread::Post([alive = alive_, this, pack] {
            if (*alive) End(pack, PackText(pack) + " is not on the device and no content server is set");
        });
    } else {
        BeginTransfer(pack, transfer);
    }
    return transfer->progress;
}

void PackStore::BeginTransfer(const PackEntry& pack, const std::shared_ptr<Transfer>& transfer) {
    auto offset = std::make_shared<std::int64_t>(0);
    auto problem = std::make_shared<std::string>();
    PackSource source = source_;
    Background(
        [disk = disk_, pack, offset, problem, source, progress = transfer->progress] {
            std::error_code error;
            fs::create_directories(disk->cache, error);
            fs::path part = disk->cache / (pack.file + ".part");
            std::uintmax_t size = fs::file_size(part, error);
            *offset = error ? 0 : static_cast<std::int64_t>(size);
            // A part longer than the pack is not a beginning of it.
            if (*offset > pack.size) {
                fs::remove(part, error);
                *offset = 0;
            }
            if (source.kind != PackSource::Kind::Folder || *offset == pack.size) return;
            // A folder is copied whole: there is no transfer to resume.
            std::ifstream in(source.Locate(pack.file), std::ios::binary);
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            if (!in) {
                *problem = PackText(pack) + " is not in " + source.Describe();
                return;
            }
            std::vector<char> buffer(1 << 16);
            std::int64_t copied = 0;
            while (in && out && !progress->transfer->Cancelled()) {
                in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                std::streamsize got = in.gcount();
                if (got <= 0) break;
                copied += got;
                if (copied > pack.size) break;  // longer than the catalog says: the check below fails it
                out.write(buffer.data(), got);
                progress->transfer->AddBytes(got);
            }
            out.close();
            if (!out) *problem = PackText(pack) + " cannot be written to " + part.string();
            *offset = pack.size;  // whatever was copied is checked now
        },
        [alive = alive_, this, pack, transfer, offset, problem] {
            if (!*alive || !IsCurrent(pack, transfer)) return;
            if (!problem->empty()) return End(pack, *problem);
            if (*offset == pack.size) return Finish(pack, transfer);
            FetchOverHttp(pack, transfer, *offset);
        });
}

void PackStore::FetchOverHttp(const PackEntry& pack, const std::shared_ptr<Transfer>& transfer,
                              std::int64_t offset) {
    HttpDownloadRequest request;
    request.url = source_.Locate(pack.file);
    request.file = disk_->cache / (pack.file + ".part");
    request.offset = offset;
    request.maxBytes = pack.size;
    request.stallSeconds = stallSeconds_;
    transfer->progress->kept = offset;
    if (offset > 0) Log::Info("assets: resuming " + PackText(pack) + " at byte " + std::to_string(offset));
    std::shared_ptr<HttpDownload> download = Http::Download(
        request,
        [alive = alive_, this, pack, transfer, part = request.file](const HttpDownloadResult& result) {
            if (!*alive || !IsCurrent(pack, transfer)) return;
            if (!result.ok) {
                // A part the server cannot resume from is no use for the next try either.
                std::error_code error;
                if (result.status == 416 || result.error.rfind("the server resumed", 0) == 0)
                    fs::remove(part, error);
                return End(pack, PackText(pack) + ": " + result.error);
            }
            if (!result.resumed) transfer->progress->kept = 0;
            Finish(pack, transfer);
        });
    // Progress counts the transfer's bytes; the fake and the real client both hand out a live handle.
    if (download) transfer->progress->transfer = download;
}

void PackStore::Finish(const PackEntry& pack, const std::shared_ptr<Transfer>& transfer) {
    auto problem = std::make_shared<std::string>();
    Background(
        [disk = disk_, pack, problem] {
            fs::path part = disk->cache / (pack.file + ".part");
            fs::path target = disk->cache / pack.file;
            std::error_code error;
            std::uintmax_t size = fs::file_size(part, error);
            if (error || size != static_cast<std::uintmax_t>(pack.size)) {
                *problem = PackText(pack) + " arrived with " + std::to_string(error ? 0 : size) + " of its " +
                           std::to_string(pack.size) + " bytes";
            } else if (Sha256::OfFile(part).value_or("") != pack.sha256) {
                *problem = PackText(pack) + " does not match its catalog hash";
            } else if (!Files::MoveDurably(part, target)) {
                *problem = PackText(pack) + " cannot be stored in " + disk->cache.string();
            }
            if (!problem->empty()) {
                fs::remove(part, error);
                return;
            }
            disk->Forget(target);
        },
        [alive = alive_, this, pack, transfer, problem] {
            if (!*alive || !IsCurrent(pack, transfer)) return;
            End(pack, *problem);
        });
}

bool PackStore::IsCurrent(const PackEntry& pack, const std::shared_ptr<Transfer>& transfer) const {
    auto found = transfers_.find(pack.file);
    return found != transfers_.end() && found->second == transfer;
}

void PackStore::End(const PackEntry& pack, const std::string& error) {
    auto found = transfers_.find(pack.file);
    if (found == transfers_.end()) return;
    std::shared_ptr<Transfer> transfer = found->second;
    transfers_.erase(found);
    if (!error.empty()) Log::Warning("assets: " + error);
    for (auto& waiter : transfer->waiters)
        waiter(error);
}

}  // namespace engine
