#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A static file server on 127.0.0.1 for pack downloads: serves the files put
/// into it (Range requests answered with 206 by the server library), and can
/// be told to cut the next transfer of a file after some bytes, or to answer
/// the next requests with an error status. Records every request's path and
/// Range header.
class LocalPackServer {
public:
    LocalPackServer() {
        server_.Get(R"(/packs/([A-Za-z0-9_.]+))",
                    [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalPackServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/packs"; }

    void Put(const std::string& file, std::string bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        files_[file] = std::move(bytes);
    }
    /// The next whole-file transfer of `file` stops after `bytes` and drops the connection.
    void CutNext(const std::string& file, size_t bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        cuts_[file] = bytes;
    }
    /// Transfers send their first bytes, then hold the rest back while this is set.
    std::atomic<bool> stall{false};

    /// The next `count` requests, of any file, answer `status`.
    void FailNext(int count, int status = 500) {
        std::lock_guard<std::mutex> lock(mutex_);
        failures_ = count;
        failureStatus_ = status;
    }

    struct Request {
        std::string path;
        std::string range;  // "" when none was asked
    };
    std::vector<Request> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    int CountFor(const std::string& file) {
        int count = 0;
        for (const Request& request : Requests())
            count += request.path == "/packs/" + file ? 1 : 0;
        return count;
    }

    int port = 0;

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back({req.path, req.get_header_value("Range")});
        if (failures_ > 0) {
            --failures_;
            res.status = failureStatus_;
            return;
        }
        std::string file = req.matches[1];
        auto found = files_.find(file);
        if (found == files_.end()) {
            res.status = 404;
            return;
        }
        if (stall) {
            auto bytes = std::make_shared<std::string>(found->second);
            res.set_content_provider(bytes->size(), "application/octet-stream",
                                     [this, bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) {
                                             for (int i = 0; i < 2000 && stall && !stopping_; ++i)
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                             if (stall || stopping_) return false;
                                             sink.write(bytes->data() + offset, bytes->size() - offset);
                                             return true;
                                         }
                                         sink.write(bytes->data(), std::min<size_t>(8, bytes->size()));
                                         return true;
                                     });
            return;
        }
        auto cut = cuts_.find(file);
        if (cut == cuts_.end() || req.has_header("Range")) {
            res.set_content(found->second, "application/octet-stream");
            return;
        }
        auto bytes = std::make_shared<std::string>(found->second);
        size_t keep = cut->second;
        cuts_.erase(cut);
        res.set_content_provider(bytes->size(), "application/octet-stream",
                                 [bytes, keep](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset >= keep) return false;  // hang up mid-body
                                     sink.write(bytes->data() + offset, keep - offset);
                                     return true;
                                 });
    }

    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, size_t> cuts_;
    int failures_ = 0;
    int failureStatus_ = 500;
    std::vector<Request> requests_;
    std::atomic<bool> stopping_{false};
};

}  // namespace testing_support
