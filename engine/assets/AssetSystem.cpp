/*
 * Chooses a pack catalog, then answers requests for addresses by locating, fetching and reading
 * the packs behind them. Start picks a catalog from the embedded and cached ones and then reads
 * the source's own, which replaces it once its marked packs are on the device. Requests queue
 * until a catalog is in hand; from then on each keeps the catalog it began with, and passes
 * through chains of callbacks that end by setting `done` on its operation. Callbacks that outlive
 * a start or the system are silenced by the shared alive flag, which they test before touching
 * members.
 */
#include "engine/assets/AssetSystem.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/files/Files.h"
#include "engine/net/Http.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCatalogFile = "catalog.json";

std::unique_ptr<AssetSystem>& Slot() {
    static std::unique_ptr<AssetSystem> system;
    return system;
}

std::string UnknownKey(const std::string& key) {
    return "no address '" + key + "' in the catalog";
}

std::string VersionText(const std::shared_ptr<const PackCatalog>& catalog) {
    return catalog == nullptr || catalog->version == 0
               ? std::string("the empty catalog")
               : "catalog version " + std::to_string(catalog->version);
}

// Downloaded or cached text: a fault is logged and the catalog passed over.
std::shared_ptr<const PackCatalog> ParseOrWarn(const std::string& name, const std::string& text) {
    // Only ContentError is turned into null here; any other exception passes through to the
    // caller.
    try {
        return std::make_shared<const PackCatalog>(PackCatalog::Parse(name, text));
    } catch (const ContentError& error) {
        Log::Warning(std::string("assets: catalog refused: ") + error.what());
        return nullptr;
    }
}

}  // namespace

float DownloadOperation::Progress() const {
    // With nothing to fetch there is no ratio to form, so the answer is 1 after a success and 0
    // while pending or after a failure. Otherwise 40 finished bytes and 25 of the current pack out
    // of 100 give 0.65.
    if (totalBytes <= 0) return done && error.empty() ? 1.0f : 0.0f;
    std::int64_t bytes = finishedBytes_ + (current_ ? current_->Bytes() : 0);
    return std::clamp(static_cast<float>(static_cast<double>(bytes) / static_cast<double>(totalBytes)), 0.0f,
                      1.0f);
}

AssetSystem& AssetSystem::Current() {
    // A system made here has no store and no catalog yet; requests made on it wait in waiting_
    // until Start supplies one.
    std::unique_ptr<AssetSystem>& system = Slot();
    if (!system) system = std::make_unique<AssetSystem>();
    return *system;
}

void AssetSystem::Reset() {
    Slot().reset();
}

AssetSystem::AssetSystem() = default;

AssetSystem::~AssetSystem() {
    *alive_ = false;
}

void AssetSystem::Later(std::function<void()> work) {
    // A step of a request: it only sets the operation the caller polls, so it may run between frames.
    MainThread::PostPrompt([alive = alive_, work = std::move(work)] {
        if (*alive) work();
    });
}

void AssetSystem::Tell(std::function<void()> work) {
    // The caller's own code: at a frame start, as every answer to game code.
    MainThread::Post([alive = alive_, work = std::move(work)] {
        if (*alive) work();
    });
}

void AssetSystem::Start(AssetSystemOptions options) {
    // Answers for the previous start are dropped; requests still waiting for a catalog stay.
    *alive_ = false;
    // A fresh flag is needed, not the old one set back to true: callbacks of the previous start
    // hold the old pointer and must go on seeing false.
    alive_ = std::make_shared<bool>(true);
    store_.reset();
    reading_.clear();  // their reads went with the store
    catalog_.reset();
    adopted_ = false;
    options_ = std::move(options);
    PackSource source = PackSource::Parse(options_.source, options_.embeddedFolder);
    store_ = std::make_unique<PackStore>(options_.embeddedFolder, options_.cacheFolder, source,
                                         options_.stallSeconds);

    fs::path embeddedFile = options_.embeddedFolder / kCatalogFile;
    auto embedded = std::make_shared<PackCatalog>();
    if (std::optional<std::string> text = Files::ReadAll(embeddedFile)) {
        *embedded = PackCatalog::Parse(embeddedFile.string(), *text);  // ours: a fault stops the game
    } else {
        Log::Info("assets: no embedded catalog at " + embeddedFile.string());
    }
    embedded_ = embedded;
    // Without a source the catalog is set inside Start itself, so requests that were waiting run
    // before Start returns.
    if (source.kind == PackSource::Kind::None) {
        sourceRead_ = true;
        SetCatalog(embedded);
        return;
    }

    sourceRead_ = false;
    // The background function captures only this box and the path, never the system, so it may
    // finish after the system has gone. The second function reads the box and checks the flag
    // first.
    auto cachedText = std::make_shared<std::optional<std::string>>();
    fs::path cachedFile = options_.cacheFolder / kCatalogFile;
    store_->Background([cachedText, cachedFile] { *cachedText = Files::ReadAll(cachedFile); },
                       [alive = alive_, this, embedded, cachedText, cachedFile] {
                           if (!*alive) return;
                           CatalogPtr chosen = embedded;
                           if (cachedText->has_value()) {
                               CatalogPtr cached = ParseOrWarn(cachedFile.string(), **cachedText);
                               // A tie goes to the cached catalog: with the embedded one at
                               // version 5, a cached 5 is chosen and a cached 4 is not.
                               if (cached != nullptr && cached->version >= embedded->version) chosen = cached;
                           }
                           // The catalog is set before the source is read, so waiting requests
                           // need not wait for the source, and a failed read has a catalog to
                           // keep.
                           SetCatalog(chosen);
                           ReadSource();
                       });
}

void AssetSystem::SetSource(const std::string& source) {
    // A copy is taken because Start replaces options_; it carries the folders and timeouts over
    // unchanged.
    AssetSystemOptions options = options_;
    options.source = source;
    Start(std::move(options));
}

void AssetSystem::SetCatalog(CatalogPtr catalog) {
    catalog_ = std::move(catalog);
    Log::Info("assets: using " + VersionText(catalog_) + " (" + std::to_string(catalog_->addresses.size()) +
              " addresses)");
    std::vector<std::function<void(const CatalogPtr&)>> waiting;
    // The list is emptied before the work runs, so each waiting request starts once even though
    // this method runs again when another catalog is taken into use.
    waiting.swap(waiting_);
    for (auto& work : waiting)
        work(catalog_);
}

void AssetSystem::WhenReady(std::function<void(const CatalogPtr&)> work) {
    if (catalog_ == nullptr) {
        waiting_.push_back(std::move(work));
        return;
    }
    // The catalog is captured now, so the request works with the one in use when it was made, even
    // if another is adopted before this step runs.
    Later([this, catalog = catalog_, work = std::move(work)] { work(catalog); });
}

void AssetSystem::WhenAddress(const std::string& key, std::shared_ptr<AssetOperation> op,
                              std::function<void(const CatalogPtr&)> work) {
    WhenReady([key, op, work = std::move(work)](const CatalogPtr& catalog) {
        // The key is checked once, here. An unknown one ends the operation with an error and
        // `work` is not called, so the steps behind it can rely on the address being in this
        // catalog.
        if (catalog->FindAddress(key) != nullptr) return work(catalog);
        op->error = UnknownKey(key);
        op->done = true;
    });
}

bool AssetSystem::UseEmbeddedCatalog() {
    // Refuses before a catalog is in hand, when the embedded one is already in use, and when it
    // has no addresses to serve. The switch is in memory only: the cached file stays, and a later
    // Start with a source may choose it again.
    if (embedded_ == nullptr || catalog_ == nullptr || catalog_ == embedded_ || embedded_->addresses.empty())
        return false;
    Log::Warning("assets: going back from " + VersionText(catalog_) + " to the embedded " +
                 VersionText(embedded_));
    SetCatalog(embedded_);
    return true;
}

void AssetSystem::WhenSourceRead(std::function<void(bool)> onRead) {
    // This is also true before the first Start, when the answer is false. adopted_ is read when
    // the callback runs, not when it is asked for.
    if (sourceRead_) {
        Tell([this, onRead = std::move(onRead)] { onRead(adopted_); });
        return;
    }
    sourceWaiting_.push_back(std::move(onRead));
}

void AssetSystem::ReadSource() {
    const PackSource& source = store_->Source();
    std::string name = source.Locate(kCatalogFile);
    if (source.kind == PackSource::Kind::Http) {
        Http::Get(name, options_.catalogTimeoutSeconds,
                  [alive = alive_, this, name](const HttpResponse& response) {
                      if (!*alive) return;
                      if (!response.ok) {
                          Log::Warning("assets: the catalog " + name + " cannot be read (" + response.error +
                                       "); keeping " + VersionText(catalog_));
                          // A failed read still goes through Adopt, because that is where the
                          // callers of WhenSourceRead get their answer.
                          return Adopt(nullptr);
                      }
                      Adopt(ParseOrWarn(name, response.body));
                  });
        return;
    }
    auto text = std::make_shared<std::optional<std::string>>();
    store_->Background(
        [text, name] { *text = Files::ReadAll(name); },
        [alive = alive_, this, text, name] {
            if (!*alive) return;
            if (!text->has_value()) {
                Log::Warning("assets: no catalog at " + name + "; keeping " + VersionText(catalog_));
                return Adopt(nullptr);
            }
            Adopt(ParseOrWarn(name, **text));
        });
}

void AssetSystem::Adopt(CatalogPtr catalog) {
    // Every outcome that is still alive ends here. The flags are set before the waiters are
    // posted, and the list is swapped out so that none is told twice.
    auto finish = [this](bool adopted) {
        adopted_ = adopted;
        sourceRead_ = true;
        std::vector<std::function<void(bool)>> waiting;
        waiting.swap(sourceWaiting_);
        for (auto& onRead : waiting)
            Tell([onRead = std::move(onRead), adopted] { onRead(adopted); });
    };
    if (catalog == nullptr) return finish(false);
    // These point straight into catalog->packs, so the callback below holds the catalog as well.
    // No operation is passed, as nobody polls the progress of this fetch.
    std::vector<const PackEntry*> marked;
    for (const auto& [name, pack] : catalog->packs) {
        if (pack.withCatalog) marked.push_back(&pack);
    }
    FetchMissing(
        catalog, marked, 0, nullptr, [alive = alive_, this, catalog, finish](const std::string& error) {
            if (!*alive) return;
            if (!error.empty()) {
                Log::Warning("assets: " + VersionText(catalog) + " from " + store_->Source().Describe() +
                             " not taken into use (" + error + "); keeping " + VersionText(catalog_));
                return finish(false);
            }
            std::error_code failure;
            fs::create_directories(options_.cacheFolder, failure);
            // Written only after the marked packs have been found or fetched, so a catalog that
            // could not be completed does not replace the cached one. The folder is made with an
            // error code so that a failure there does not throw.
            Files::WriteAtomically(options_.cacheFolder / kCatalogFile, catalog->ToText());
            Log::Info("assets: took " + VersionText(catalog) + " from " + store_->Source().Describe() +
                      " into use");
            SetCatalog(catalog);
            finish(true);
        });
}

void AssetSystem::FetchMissing(CatalogPtr catalog, std::vector<const PackEntry*> packs, size_t next,
                               std::shared_ptr<DownloadOperation> op,
                               std::function<void(const std::string&)> done) {
    // Handles one pack per step and calls itself with the next index, so packs arrive in list
    // order, one at a time. The first error ends the walk and leaves the packs fetched so far in
    // place. An empty list answers at once, inside the call. The entries are raw pointers, which
    // is why the shared catalog travels through each callback.
    if (next >= packs.size()) return done("");
    const PackEntry* pack = packs[next];
    store_->Locate(*pack, [alive = alive_, this, catalog, packs, next, op, done](PackStore::Place place) {
        if (!*alive) return;
        const PackEntry* pack = packs[next];
        if (place != PackStore::Place::Missing) return FetchMissing(catalog, packs, next + 1, op, done);
        std::shared_ptr<const PackStore::Progress> progress = store_->Fetch(
            *pack, [alive = alive_, this, catalog, packs, next, op, done](const std::string& error) {
                if (!*alive) return;
                if (op) {
                    // The running count is dropped as the full size is added, so Progress does not
                    // count a pack twice: a finished pack of 40 bytes moves from current_ to
                    // finishedBytes_.
                    op->current_.reset();
                    if (error.empty()) op->finishedBytes_ += packs[next]->size;
                }
                if (!error.empty()) return done(error);
                FetchMissing(catalog, packs, next + 1, op, done);
            });
        // This relies on Fetch answering after it has returned; an earlier answer would clear
        // current_ before it is set here.
        if (op) op->current_ = progress;
    });
}

void AssetSystem::Missing(CatalogPtr catalog, std::vector<const PackEntry*> packs,
                          std::function<void(std::vector<const PackEntry*>)> done,
                          std::shared_ptr<std::vector<const PackEntry*>> found, size_t next) {
    // The first call makes the result list and the later steps share it. Packs are located one
    // after another, so the result keeps the input order: of A, B and C with only B absent, it is
    // B alone.
    if (!found) found = std::make_shared<std::vector<const PackEntry*>>();
    if (next >= packs.size()) return done(*found);
    store_->Locate(*packs[next],
                   [alive = alive_, this, catalog, packs, done, found, next](PackStore::Place place) {
                       if (!*alive) return;
                       if (place == PackStore::Place::Missing) found->push_back(packs[next]);
                       Missing(catalog, packs, done, found, next + 1);
                   });
}

std::shared_ptr<LocateOperation> AssetSystem::Locate(const std::string& key) {
    auto op = std::make_shared<LocateOperation>();
    // Uses WhenReady and not WhenAddress, because an unknown key is a valid answer here: 0
    // locations and no error.
    WhenReady([op, key](const CatalogPtr& catalog) {
        op->locations = catalog->FindAddress(key) != nullptr ? 1 : 0;
        op->done = true;
    });
    return op;
}

std::shared_ptr<SizeOperation> AssetSystem::PendingSize(const std::string& key) {
    auto op = std::make_shared<SizeOperation>();
    WhenAddress(key, op, [this, op, key](const CatalogPtr& catalog) {
        Missing(catalog, catalog->PacksFor(key), [op, catalog](std::vector<const PackEntry*> missing) {
            for (const PackEntry* pack : missing)
                op->bytes += pack->size;
            op->done = true;
        });
    });
    return op;
}

std::shared_ptr<DownloadOperation> AssetSystem::Download(const std::string& key) {
    auto op = std::make_shared<DownloadOperation>();
    WhenAddress(key, op, [alive = alive_, this, op, key](const CatalogPtr& catalog) {
        Missing(catalog, catalog->PacksFor(key),
                [alive, this, op, catalog](std::vector<const PackEntry*> missing) {
                    if (!*alive) return;
                    // The total is settled before the first fetch, so Progress divides by a fixed
                    // number.
                    for (const PackEntry* pack : missing)
                        op->totalBytes += pack->size;
                    FetchMissing(catalog, missing, 0, op, [op](const std::string& error) {
                        op->error = error;
                        op->done = true;
                    });
                });
    });
    return op;
}

std::shared_ptr<LoadOperation> AssetSystem::Load(const std::string& key) {
    auto op = std::make_shared<LoadOperation>();
    WhenAddress(key, op, [alive = alive_, this, op, key](const CatalogPtr& catalog) {
        std::vector<const PackEntry*> packs = catalog->PacksFor(key);
        // No download operation is passed, so the load's progress stays at 0 while packs are
        // fetched and moves only as LoadPacks brings them into memory.
        FetchMissing(catalog, packs, 0, nullptr, [alive, this, op, key, catalog](const std::string& error) {
            if (!*alive) return;
            if (!error.empty()) {
                op->error = error;
                op->done = true;
                return;
            }
            LoadPacks(key, catalog, op);
        });
    });
    return op;
}

void AssetSystem::LoadPacks(const std::string& key, CatalogPtr catalog, std::shared_ptr<LoadOperation> op) {
    std::vector<const PackEntry*> packs = catalog->PacksFor(key);
    // With no packs no reader would ever answer, so the operation has to be completed here.
    if (packs.empty()) {
        op->content = std::make_shared<const AssetContent>(key, std::vector<PackPtr>{});
        op->done = true;
        return;
    }
    struct Gathering {
        std::vector<PackPtr> held;  // in the catalog's order, dependencies first
        std::size_t left = 0;
    };
    auto gathering = std::make_shared<Gathering>();
    gathering->held.resize(packs.size());
    // Must hold the full count before the first ReadPack: a pack already in memory answers inside
    // that call, and a count built up in the loop would reach zero too early.
    gathering->left = packs.size();
    for (std::size_t i = 0; i < packs.size(); ++i) {
        ReadPack(*packs[i], [op, key, gathering, i](const PackPtr& pack, const std::string& error) {
            if (op->done) return;  // an earlier pack of the address failed
            if (!error.empty()) {
                op->error = error;
                op->done = true;
                return;
            }
            // Answers may come in any order; the index puts each pack in its catalog place, which
            // AssetContent's lookup order depends on. With four packs, the first answer sets
            // progress to 0.25.
            gathering->held[i] = pack;
            --gathering->left;
            op->progress = static_cast<float>(gathering->held.size() - gathering->left) /
                           static_cast<float>(gathering->held.size());
            if (gathering->left > 0) return;
            // The list is moved out only on the last answer, after progress has used its size.
            op->content = std::make_shared<const AssetContent>(key, std::move(gathering->held));
            op->done = true;
        });
    }
}

void AssetSystem::ReadPack(const PackEntry& pack, PackReader done) {
    auto found = loaded_.find(pack.name);
    if (found != loaded_.end()) {
        PackPtr loaded = found->second.lock();
        // The name alone is not enough: after a catalog change the same name may stand for other
        // contents. A copy with a different hash is left to its holders and the new one is read
        // beside it.
        if (loaded != nullptr && loaded->Sha256() == pack.sha256) return done(loaded, "");
    }
    auto reading = reading_.find(pack.name);
    if (reading != reading_.end() && reading->second->sha256 == pack.sha256) {
        // Joins the read under way, so several loads of one pack share a single read and a single
        // LoadedPack.
        reading->second->waiting.push_back(std::move(done));
        return;
    }
    // A read of another catalog's copy still under way answers its own loads.
    auto read = std::make_shared<Reading>();
    read->sha256 = pack.sha256;
    read->waiting.push_back(std::move(done));
    reading_[pack.name] = read;
    // The entry is captured by value because the reference belongs to the caller's catalog, which
    // may be gone by the time the answer comes. `read` keeps its own waiters alive even if the map
    // entry has been replaced.
    store_->Read(pack, [alive = alive_, this, pack, read](PackStore::Contents contents) {
        if (!*alive) return;
        auto current = reading_.find(pack.name);
        // Erases the entry only if it is still this read's; a newer read of the same name may have
        // taken the place and must stay findable.
        if (current != reading_.end() && current->second == read) reading_.erase(current);
        PackPtr loaded;
        if (contents.error.empty()) {
            loaded = std::make_shared<const LoadedPack>(pack.name, pack.sha256, std::move(contents.documents),
                                                        std::move(contents.sprites));
            // loaded_ holds weak pointers, so it does not keep packs in memory; entries whose last
            // owner has let go are swept out whenever a pack is added.
            std::erase_if(loaded_, [](const auto& entry) { return entry.second.expired(); });
            loaded_[pack.name] = loaded;
        } else {
            Log::Warning("assets: " + contents.error);
        }
        // The local `loaded` keeps the pack alive until all waiters have had their turn. After a
        // failure they get null together with the error text.
        for (PackReader& waiter : read->waiting)
            waiter(loaded, contents.error);
    });
}

}  // namespace engine
