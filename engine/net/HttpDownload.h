#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpHeaders.h"

namespace engine {

struct HttpDownloadResult;

/// A GET whose body goes to a file instead of memory, for large files such as
/// content packs. With `offset` above 0 it asks for the rest of a file already
/// begun ("Range: bytes=<offset>-"): a 206 answer that resumes exactly there is
/// appended; a 200 answer is the whole file again and replaces what the file
/// held. Any other answer writes nothing.
struct HttpDownloadRequest {
    std::string url;             // http:// or https://
    std::filesystem::path file;  // created when missing; its folder must exist
    std::int64_t offset = 0;     // bytes already in `file` to keep; 0 = fetch it whole
    std::int64_t maxBytes = -1;  // fail once the file would grow past this size; < 0 = no limit
    double stallSeconds = 30;    // fail when no byte arrives for this long; <= 0 = wait for ever
    HttpHeaders headers;         // sent as given, with the Range header added when resuming

    // Optional steps run off the main thread, so that work on what arrives
    // needs no trip through it: onBegin, on the download's thread, once the
    // answer says where writing starts (the bytes of `file` kept, 0 when it is
    // written whole); onBytes with the body in order, a block at a time as it
    // reaches the file, on the thread that writes the file beside the transfer;
    // and onFinish, on the download's thread, once the file is closed and
    // onBytes has seen all of it, before the callback is posted. onFinish may
    // turn a success into a failure by setting ok and error.
    std::function<void(std::int64_t keptBytes)> onBegin;
    std::function<void(std::string_view piece)> onBytes;
    std::function<void(HttpDownloadResult& result)> onFinish;
};

/// How a download ended; handed to the callback on the main thread.
struct HttpDownloadResult {
    bool ok = false;             // the server answered 200 or 206 and every byte reached the file
    int status = 0;              // HTTP status; 0 when no answer arrived
    std::string error;           // why ok is false; empty when ok
    bool resumed = false;        // the answer was appended to the `offset` bytes kept
    std::int64_t fileBytes = 0;  // the file's size at the end (kept bytes plus those written)
    HttpHeaders headers;
};

/// The caller's view of a running download: the bytes written so far (readable
/// every frame, from any thread) and a way to stop it. Stopping answers the
/// callback with a failure "cancelled"; the file keeps what was written.
class HttpDownload {
public:
    std::int64_t BytesSoFar() const { return bytes_.load(); }  // of this answer's body, not the kept offset
    void Cancel() { cancelled_.store(true); }
    bool Cancelled() const { return cancelled_.load(); }

    void AddBytes(std::int64_t count) { bytes_.fetch_add(count); }  // by the client that runs it
    void ResetBytes() { bytes_.store(0); }

private:
    std::atomic<std::int64_t> bytes_{0};
    std::atomic<bool> cancelled_{false};
};

using HttpDownloadCallback = std::function<void(const HttpDownloadResult&)>;

}  // namespace engine
