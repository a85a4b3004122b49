#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace game::testing {

/// A check endpoint on 127.0.0.1 for the internet-check tests: answers
/// "/check" with `status`, or holds the answer while `stall` is set. It can
/// be stopped and started again on the same port, so an address can point at
/// a server that is down and later answers. A rule given to SetDown is asked on
/// the server's thread at each request: while it says so, the answer is 503.
class LocalHeadServer {
public:
    LocalHeadServer() { Start(); }
    ~LocalHeadServer() { Stop(); }

    void Start() {
        if (server_ != nullptr) return;
        server_ = std::make_unique<httplib::Server>();
        server_->Get("/check", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            std::unique_lock<std::mutex> lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(20), [this] { return !stall || stopping_; });
            res.status = down_ && down_() ? 503 : status.load();
        });
        if (port == 0) {
            port = server_->bind_to_any_port("127.0.0.1");
        } else {
            server_->bind_to_port("127.0.0.1", port);
        }
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void Stop() {
        if (server_ == nullptr) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        server_->stop();
        thread_.join();
        server_.reset();
        stopping_ = false;
    }

    void SetDown(std::function<bool()> rule) {
        std::lock_guard<std::mutex> lock(mutex_);
        down_ = std::move(rule);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/check"; }

    int port = 0;
    std::atomic<int> status{200};
    std::atomic<bool> stall{false};
    std::atomic<int> requests{0};

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::function<bool()> down_;  // read under mutex_
};

}  // namespace game::testing
