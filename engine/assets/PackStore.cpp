#include "engine/assets/PackStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>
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

namespace {

std::string PackText(const PackEntry& pack) {
    return "pack '" + pack.name + "'";
}

// The first `bytes` bytes of a part already on the device, into hash.
void HashPrefix(const fs::path& part, std::int64_t bytes, Sha256& hash) {
    std::ifstream in(part, std::ios::binary);
    std::vector<char> buffer(1 << 16);
    while (bytes > 0 && in) {
        in.read(buffer.data(), static_cast<std::streamsize>(std::min<std::int64_t>(bytes, buffer.size())));
        std::streamsize got = in.gcount();
        if (got <= 0) break;
        hash.Update(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        bytes -= got;
    }
}

}  // namespace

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

    // Checks a complete part (its size, and the hash taken as it was written)
    // and moves it durably into place; the problem, naming the pack, or empty.
    // A part that fails is deleted. Touches no record: any thread.
    std::string Check(const PackEntry& pack, std::int64_t size, const std::string& sha256) const {
        fs::path part = cache / (pack.file + ".part");
        std::string problem;
        if (size != pack.size) {
            problem = PackText(pack) + " arrived with " + std::to_string(size) + " of its " +
                      std::to_string(pack.size) + " bytes";
        } else if (sha256 != pack.sha256) {
            problem = PackText(pack) + " does not match its catalog hash";
        } else if (!Files::MoveDurably(part, cache / pack.file)) {
            problem = PackText(pack) + " cannot be stored in " + cache.string();
        }
        std::error_code error;
        if (!problem.empty()) fs::remove(part, error);
        return problem;
    }

    // Check, then the stored file's hash is remembered. The worker's only.
    std::string Store(const PackEntry& pack, std::int64_t size, const std::string& sha256) {
        std::string problem = Check(pack, size, sha256);
        Forget(cache / pack.file);
        if (problem.empty()) Remember(pack, sha256);
        return problem;
    }

    // The stored file's hash, known from its download. The worker's only.
    void Remember(const PackEntry& pack, const std::string& sha256) {
        fs::path target = cache / pack.file;
        checked[target.string()] = {pack.size, ModifiedNanos(target), sha256};
    }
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

// One pack's pictures while they decode, shared by the threads that decode them.
struct Decoding {
    struct Picture {
        std::string name;
        std::string png;
        std::string sidecar;
    };
    PackStore::Contents contents;   // the documents, and one sprite slot per picture
    std::vector<Picture> pictures;  // by name, as the slots
    std::atomic<int> sharesLeft{0};
    std::mutex mutex;
    std::string problem;  // the first picture that could not be read
};

// Splits the pictures into `count` shares of about the same bytes, biggest first.
std::vector<std::vector<std::size_t>> Shares(const std::vector<Decoding::Picture>& pictures,
                                             std::size_t count) {
    std::vector<std::size_t> order(pictures.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return pictures[a].png.size() > pictures[b].png.size(); });
    std::vector<std::vector<std::size_t>> shares(count);
    std::vector<std::size_t> bytes(count, 0);
    for (std::size_t picture : order) {
        std::size_t lightest = std::min_element(bytes.begin(), bytes.end()) - bytes.begin();
        shares[lightest].push_back(picture);
        bytes[lightest] += pictures[picture].png.size();
    }
    return shares;
}

// The documents of a pack's bytes, and its pictures still to decode; throws ContentError naming the pack.
std::shared_ptr<Decoding> Open(const PackEntry& pack, const std::string& bytes) {
    auto decoding = std::make_shared<Decoding>();
    std::map<std::string, std::pair<std::string, std::string>> sprites;  // name -> png, sidecar
    for (PackFile::Entry& entry : PackFile::Read(pack.name, bytes)) {
        if (entry.kind == "json") {
            decoding->contents.documents.push_back(ContentFile::FromText(entry.name, entry.bytes));
        } else if (entry.kind == "png") {
            sprites[entry.name].first = std::move(entry.bytes);
        } else {
            sprites[entry.name].second = std::move(entry.bytes);
        }
    }
    for (auto& [name, parts] : sprites)
        decoding->pictures.push_back({name, std::move(parts.first), std::move(parts.second)});
    decoding->contents.sprites.resize(decoding->pictures.size());
    return decoding;
}

std::size_t DecoderCount() {
    // Pictures are small: a few threads decode a pack in a fraction of the
    // time one does, more only fight over the cores the frames need.
    unsigned cores = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 4);
}

}  // namespace

PackStore::PackStore(fs::path embedded, fs::path cache, PackSource source, double stallSeconds)
    : disk_(std::make_shared<Disk>()),
      source_(std::move(source)),
      stallSeconds_(stallSeconds),
      worker_(std::make_unique<AssetWorker>()) {
    for (std::size_t i = 0; i < DecoderCount(); ++i)
        decoders_.push_back(std::make_unique<AssetWorker>());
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
    AssetWorker* worker = worker_.get();
    std::vector<AssetWorker*> decoders;
    for (const std::unique_ptr<AssetWorker>& decoder : decoders_)
        decoders.push_back(decoder.get());
    worker->Run([disk = disk_, pack, worker, decoders, done = std::move(done)]() mutable {
        auto fail = [&](std::string error) {
            worker->Reply([done, error = std::move(error)] {
                Contents contents;
                contents.error = error;
                done(std::move(contents));
            });
        };
        auto matches = [&](const std::optional<std::string>& bytes) {
            return bytes && static_cast<std::int64_t>(bytes->size()) == pack.size &&
                   Sha256::Of(*bytes) == pack.sha256;
        };
        fs::path cached = disk->cache / pack.file;
        std::optional<std::string> bytes = Files::ReadAll(disk->embedded / pack.file);
        if (!matches(bytes)) {
            bytes = Files::ReadAll(cached);
            if (!bytes) return fail(PackText(pack) + " is not on the device");
            if (!matches(bytes)) {
                std::error_code error;
                disk->Forget(cached);
                fs::remove(cached, error);
                return fail(PackText(pack) +
                            " does not match its catalog entry: the cached copy was removed");
            }
        }
        std::shared_ptr<Decoding> decoding;
        try {
            decoding = Open(pack, *bytes);
        } catch (const std::exception& failure) {
            return fail(PackText(pack) + " cannot be read: " + failure.what());
        }
        if (decoding->pictures.empty()) {
            return worker->Reply([done, decoding] { done(std::move(decoding->contents)); });
        }
        // The pictures go to the decoding threads in shares; the last share
        // done answers for the pack.
        std::vector<std::vector<std::size_t>> shares =
            Shares(decoding->pictures, std::min(decoders.size(), decoding->pictures.size()));
        decoding->sharesLeft = static_cast<int>(shares.size());
        for (std::size_t i = 0; i < shares.size(); ++i) {
            AssetWorker* decoder = decoders[i];
            decoder->Run([decoding, share = std::move(shares[i]), decoder, pack, done] {
                for (std::size_t picture : share) {
                    const Decoding::Picture& part = decoding->pictures[picture];
                    try {
                        decoding->contents.sprites[picture] = SpriteLibrary::FromBytes(
                            part.name, part.png, part.sidecar, pack.name + ":" + part.name);
                    } catch (const std::exception& failure) {
                        std::lock_guard<std::mutex> lock(decoding->mutex);
                        if (decoding->problem.empty()) decoding->problem = failure.what();
                    }
                }
                if (--decoding->sharesLeft > 0) return;
                decoder->Reply([decoding, pack, done] {
                    Contents contents;
                    if (decoding->problem.empty()) {
                        contents = std::move(decoding->contents);
                    } else {
                        contents.error = PackText(pack) + " cannot be read: " + decoding->problem;
                    }
                    done(std::move(contents));
                });
            });
        }
    });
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
        MainThread::PostPrompt([alive = alive_, this, pack] {
            if (*alive) End(pack, PackText(pack) + " is not on the device and no content server is set");
        });
    } else {
        BeginTransfer(pack, transfer);
    }
    return transfer->progress;
}

void PackStore::BeginTransfer(const PackEntry& pack, const std::shared_ptr<Transfer>& transfer) {
    if (source_.kind == PackSource::Kind::Folder) return CopyFromFolder(pack, transfer);
    // A part left by a cut transfer is resumed; one longer than the pack is not a beginning of it.
    std::error_code error;
    fs::create_directories(disk_->cache, error);
    fs::path part = disk_->cache / (pack.file + ".part");
    std::uintmax_t size = fs::file_size(part, error);
    std::int64_t offset = error ? 0 : static_cast<std::int64_t>(size);
    if (offset > pack.size) {
        fs::remove(part, error);
        offset = 0;
    }
    if (offset < pack.size) return FetchOverHttp(pack, transfer, offset);
    // Every byte came before the last run ended: only the check is left.
    auto problem = std::make_shared<std::string>();
    Background([disk = disk_, pack, part,
                problem] { *problem = disk->Store(pack, pack.size, Sha256::OfFile(part).value_or("")); },
               [alive = alive_, this, pack, transfer, problem] {
                   if (*alive && IsCurrent(pack, transfer)) End(pack, *problem);
               });
}

void PackStore::CopyFromFolder(const PackEntry& pack, const std::shared_ptr<Transfer>& transfer) {
    auto problem = std::make_shared<std::string>();
    PackSource source = source_;
    Background(
        [disk = disk_, pack, problem, source, progress = transfer->progress] {
            std::error_code error;
            fs::create_directories(disk->cache, error);
            fs::path part = disk->cache / (pack.file + ".part");
            // A folder is copied whole, hashed on the way: there is no transfer to resume.
            std::ifstream in(source.Locate(pack.file), std::ios::binary);
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            if (!in) {
                *problem = PackText(pack) + " is not in " + source.Describe();
                return;
            }
            Sha256 hash;
            std::vector<char> buffer(1 << 16);
            std::int64_t copied = 0;
            while (in && out && !progress->transfer->Cancelled()) {
                in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                std::streamsize got = in.gcount();
                if (got <= 0) break;
                copied += got;
                if (copied > pack.size) break;  // longer than the catalog says: the check below fails it
                out.write(buffer.data(), got);
                hash.Update(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
                progress->transfer->AddBytes(got);
            }
            out.close();
            if (!out) {
                *problem = PackText(pack) + " cannot be written to " + part.string();
                return;
            }
            *problem = disk->Store(pack, copied, hash.HexDigest());
        },
        [alive = alive_, this, pack, transfer, problem] {
            if (!*alive || !IsCurrent(pack, transfer)) return;
            End(pack, *problem);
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
    // The bytes are hashed as they arrive and the pack is checked and stored
    // on the download's own thread: the main thread hears only the outcome.
    auto hash = std::make_shared<std::unique_ptr<Sha256>>();
    auto stored = std::make_shared<std::string>();  // the check's or the move's problem
    request.onBegin = [hash, part = request.file](std::int64_t kept) {
        AssetWorker::Busy busy;
        *hash = std::make_unique<Sha256>();
        if (kept > 0) HashPrefix(part, kept, **hash);
    };
    request.onBytes = [hash](std::string_view piece) {
        if (*hash) (*hash)->Update(piece);
    };
    // The store's disk record is the worker's: the download only reads its folders.
    auto digest = std::make_shared<std::string>();
    request.onFinish = [disk = disk_, pack, hash, stored, digest](HttpDownloadResult& result) {
        if (!result.ok) return;
        AssetWorker::Busy busy;
        *digest = *hash ? (*hash)->HexDigest() : std::string();
        *stored = disk->Check(pack, result.fileBytes, *digest);
        if (!stored->empty()) result.ok = false;
    };
    transfer->progress->kept = offset;
    if (offset > 0) Log::Info("assets: resuming " + PackText(pack) + " at byte " + std::to_string(offset));
    std::shared_ptr<HttpDownload> download =
        Http::Download(request, [alive = alive_, this, pack, transfer, stored, digest,
                                 part = request.file](const HttpDownloadResult& result) {
            if (!*alive || !IsCurrent(pack, transfer)) return;
            if (!stored->empty()) return End(pack, *stored);
            if (!result.ok) {
                // A part the server cannot resume from is no use for the next try either.
                std::error_code error;
                if (result.status == 416 || result.error.rfind("the server resumed", 0) == 0)
                    fs::remove(part, error);
                return End(pack, PackText(pack) + ": " + result.error);
            }
            if (!result.resumed) transfer->progress->kept = 0;
            // The new file's hash is known: the next look at the device need not read it again.
            Background([disk = disk_, pack, digest] { disk->Remember(pack, *digest); }, [] {});
            End(pack, "");
        });
    // Progress counts the transfer's bytes; the fake and the real client both hand out a live handle.
    if (download) transfer->progress->transfer = download;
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
