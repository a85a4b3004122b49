/*
 * Holds one mutex-guarded queue of work that any thread may fill and the main thread empties.
 * RunPending takes the whole queue, while RunPromptUntil sleeps on the condition variable and
 * takes just the prompt entries. Both move their batch out under the lock and run it unlocked, so
 * work may itself post more.
 */
#include "engine/core/MainThread.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct Posted {
    std::function<void()> work;
    bool prompt = false;
};

struct Queue {
    std::mutex mutex;
    std::condition_variable promptPosted;
    std::deque<Posted> work;
    int prompt = 0;  // entries of `work` posted with PostPrompt
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

void Add(std::function<void()> work, bool prompt) {
    Queue& queue = TheQueue();
    {
        std::lock_guard<std::mutex> lock(queue.mutex);
        queue.work.push_back({std::move(work), prompt});
        // Changed under the same lock as the queue, so the waiting thread can test a number
        // instead of scanning the entries.
        if (prompt) ++queue.prompt;
    }
    if (prompt) queue.promptPosted.notify_one();
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    Add(std::move(work), false);
}

void MainThread::PostPrompt(std::function<void()> work) {
    Add(std::move(work), true);
}

int MainThread::RunPending() {
    Queue& queue = TheQueue();
    std::deque<Posted> batch;
    {
        std::lock_guard<std::mutex> lock(queue.mutex);
        batch.swap(queue.work);
        // The swap took the prompt entries too; a count left above zero would wake RunPromptUntil
        // for nothing.
        queue.prompt = 0;
    }
    // Work posted while the batch runs waits for the next frame.
    for (Posted& posted : batch)
        posted.work();
    return static_cast<int>(batch.size());
}

int MainThread::RunPromptUntil(Clock::time_point until, const std::function<bool()>& enough) {
    Queue& queue = TheQueue();
    int ran = 0;
    while (true) {
        if (enough && enough()) return ran;
        // Declared inside the loop so the finished work, with whatever it captured, is destroyed
        // before enough is asked again.
        std::deque<Posted> batch;
        {
            std::unique_lock<std::mutex> lock(queue.mutex);
            // The predicate is tested before the deadline, so work already queued runs even when
            // until has passed; false means time ran out with no prompt work left.
            if (!queue.promptPosted.wait_until(lock, until, [&queue] { return queue.prompt > 0; }))
                return ran;
            // The prompt entries leave in their order; plain ones keep theirs for the frame start.
            auto plain = std::stable_partition(queue.work.begin(), queue.work.end(),
                                               [](const Posted& posted) { return posted.prompt; });
            // A queue of plain A, prompt B, plain C, prompt D gives the batch B, D and leaves A,
            // C.
            batch.assign(std::make_move_iterator(queue.work.begin()), std::make_move_iterator(plain));
            queue.work.erase(queue.work.begin(), plain);
            queue.prompt = 0;
        }
        for (Posted& posted : batch)
            posted.work();
        ran += static_cast<int>(batch.size());
    }
}

void MainThread::Clear() {
    Queue& queue = TheQueue();
    std::lock_guard<std::mutex> lock(queue.mutex);
    queue.work.clear();
    queue.prompt = 0;
}

}  // namespace engine
