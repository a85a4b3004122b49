#include "engine/assets/AssetWorker.h"

#include "engine/core/MainThread.h"
#include "engine/render/Sprite.h"

namespace engine {

AssetWorker::AssetWorker() : thread_([this] { Loop(); }) {}

AssetWorker::~AssetWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        inFlight_ -= static_cast<int>(jobs_.size());
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
    *alive_ = false;
}

void AssetWorker::Run(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        ++inFlight_;
    }
    wake_.notify_one();
}

void AssetWorker::Reply(std::function<void()> work) {
    // alive_ is only written after the thread has been joined, and read on the main thread.
    // Replies are steps of the asset system's requests, not game code: they run as soon as they can.
    // The job counts as in flight until its answer has run (or been dropped):
    // a headless run that stops keeping to the wall clock the moment the
    // worker is idle must not lose the answer still on its way.
    MainThread::PostPrompt([alive = alive_, work = std::move(work), busy = std::make_shared<Busy>()] {
        if (*alive) work();
    });
}

void AssetWorker::Loop() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
        --inFlight_;
    }
    Sprite::ReleaseThreadState();  // a job may have decoded a picture
}

}  // namespace engine
