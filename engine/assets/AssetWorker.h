#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

/// One background thread for the asset system's file work (hashing, reading
/// and decoding packs, copying from a folder), so no frame waits on a disk.
/// Jobs run in order; each hands its result back with Reply, which runs it on
/// the main thread unless the worker has been destroyed by then. Destroying the
/// worker waits for the job in progress and drops the rest.
class AssetWorker final {
public:
    AssetWorker();
    ~AssetWorker();
    AssetWorker(const AssetWorker&) = delete;
    AssetWorker& operator=(const AssetWorker&) = delete;

    void Run(std::function<void()> job);     // main thread
    void Reply(std::function<void()> work);  // from a job: runs `work` on the main thread

    /// Jobs handed to any worker and not yet finished, over every worker: a
    /// headless run keeps its frames to the wall clock while there are some.
    static int JobsInFlight() { return inFlight_.load(); }

    /// Counts file work of the asset system run on another thread (a pack
    /// checked and stored where it was downloaded) among the jobs in flight,
    /// for as long as it lives.
    class Busy final {
    public:
        Busy() { ++inFlight_; }
        ~Busy() { --inFlight_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // read on the main thread only
    std::thread thread_;
    static inline std::atomic<int> inFlight_{0};
};

}  // namespace engine
