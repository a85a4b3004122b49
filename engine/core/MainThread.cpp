#include "engine/core/MainThread.h"

#include <deque>
#include <mutex>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    queue.work.push_back(std::move(work));
}

int MainThread::RunPending() {
    Queue& queue = TheQueue();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(queue.mutex);
        batch.swap(queue.work);
    }
    // Work posted while the batch runs waits for the next frame.
    for (std::function<void()>& work : batch)
        work();
    return static_cast<int>(batch.size());
}

void MainThread::Clear() {
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    queue.work.clear();
}

}  // namespace engine
