#include "engine/net/NetHttpClient.h"

#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/files/StreamingFile.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLongestTimeoutSeconds = 24 * 60 * 60;
// How often the watchdog looks for cancelled downloads.
constexpr std::chrono::milliseconds kCancelPoll(50);

/// One request in flight. Shared by its worker and the watchdog.
struct Call {
    HttpRequest request;
    HttpCallback onDone;
    // Set for a download to a file instead of the two above.
    std::shared_ptr<HttpDownload> download;
    HttpDownloadRequest downloadRequest;
    HttpDownloadCallback onDownloaded;
    std::optional<Clock::time_point> deadline;
    std::thread worker;

    // Guarded by State::mutex.
    bool answered = false;  // the answer has been posted (or dropped on shutdown)
    bool finished = false;  // the worker is done with the network

    // Guarded by clientMutex: the worker makes and drops the client, others only stop it.
    std::mutex clientMutex;
    std::unique_ptr<httplib::ClientImpl> client;
    bool cutOff = false;
};

}  // namespace

struct NetHttpClient::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::shared_ptr<Call>> calls;
    bool stopping = false;
    // Read by answers waiting in the main-thread queue; false once the client is gone.
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
};

namespace {

using State = NetHttpClient::State;

// Requests sent and not yet answered, over every client: the headless runner
// paces its frames to the wall clock while one is out.
std::atomic<int> g_inFlight{0};

// Called under State::mutex as a call takes its first answer.
void MarkAnswered(Call& call) {
    call.answered = true;
    g_inFlight.fetch_sub(1);
}

// Posts the first answer a call gets; later ones (a worker that returns after
// its time-out) are dropped. Nothing is posted once the client shuts down, so
// no answer can reach a main-thread queue that is itself being torn down.
void Answer(State& state, Call& call, HttpResponse response) {
    std::lock_guard<std::mutex> lock(state.mutex);
    if (call.answered) return;
    MarkAnswered(call);
    if (state.stopping) return;
    MainThread::Post([alive = state.alive, onDone = std::move(call.onDone), response = std::move(response)] {
        if (alive->load() && onDone) onDone(response);
    });
}

void AnswerDownload(State& state, Call& call, HttpDownloadResult result) {
    std::lock_guard<std::mutex> lock(state.mutex);
    if (call.answered) return;
    call.answered = true;
    if (state.stopping) return;
    // A download's outcome is the next step of the pack store's chain, not game code: no frame wait.
    MainThread::PostPrompt(
        [alive = state.alive, onDone = std::move(call.onDownloaded), result = std::move(result)] {
            if (alive->load() && onDone) onDone(result);
        });
}

void CutOff(Call& call) {
    std::lock_guard<std::mutex> lock(call.clientMutex);
    call.cutOff = true;
    if (call.client) call.client->stop();
}

std::string FormatSeconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

std::unique_ptr<httplib::ClientImpl> MakeClient(const Url& url, double timeoutSeconds, std::string& error) {
    std::unique_ptr<httplib::ClientImpl> client;
    if (url.scheme == "https") {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
        auto secure = std::make_unique<httplib::SSLClient>(url.host, url.port);
        secure->enable_server_certificate_verification(true);
        client = std::move(secure);
#else
        error = "https is not available in this build";
        return nullptr;
#endif
    } else {
        client = std::make_unique<httplib::ClientImpl>(url.host, url.port);
    }
    if (!client->is_valid()) {
        error = "could not set up a client for " + url.host;
        return nullptr;
    }
    if (timeoutSeconds > 0) {
        auto limit = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::duration<double>(timeoutSeconds));
        client->set_connection_timeout(limit);
        client->set_read_timeout(limit);
        client->set_write_timeout(limit);
    }
    client->set_follow_location(true);
    client->set_keep_alive(false);
    return client;
}

HttpResponse Convert(const httplib::Result& result) {
    HttpResponse response;
    if (!result) {
        response.error = httplib::to_string(result.error());
        return response;
    }
    response.status = result->status;
    for (const auto& [name, value] : result->headers) {
        auto [it, added] = response.headers.emplace(name, value);
        if (!added) it->second += ", " + value;
    }
    response.body = result->body;
    response.ok = response.status > 0 && response.status < 400;
    if (!response.ok) response.error = "HTTP status " + std::to_string(response.status);
    return response;
}

HttpResponse Perform(Call& call, const Url& url) {
    std::string error;
    httplib::ClientImpl* client = nullptr;
    {
        std::lock_guard<std::mutex> lock(call.clientMutex);
        if (call.cutOff) return HttpResponse::Failure("cancelled");
        call.client = MakeClient(url, call.request.timeoutSeconds, error);
        client = call.client.get();
    }
    if (client == nullptr) return HttpResponse::Failure(error);

    httplib::Headers headers(call.request.headers.begin(), call.request.headers.end());
    // The client stays alive until this worker drops it below, so the pointer
    // is safe while others may stop it.
    httplib::Result result =
        call.request.method == "HEAD" ? client->Head(url.path, headers)
        : call.request.method == "POST"
            ? client->Post(url.path, headers, call.request.body, call.request.contentType)
            : client->Get(url.path, headers);
    HttpResponse response = Convert(result);

    std::lock_guard<std::mutex> lock(call.clientMutex);
    call.client.reset();
    return response;
}

void CopyHeaders(const httplib::Headers& from, HttpHeaders& to) {
    for (const auto& [name, value] : from) {
        auto [it, added] = to.emplace(name, value);
        if (!added) it->second += ", " + value;
    }
}

// "bytes 100-199/200" resumes at 100.
bool ResumesAt(const std::string& contentRange, std::int64_t offset) {
    const std::string expected = "bytes " + std::to_string(offset) + "-";
    return contentRange.compare(0, expected.size(), expected) == 0;
}

/// Writes the answer's body into the request's file as it arrives.
class FileSink {
public:
    FileSink(const HttpDownloadRequest& request, HttpDownload& progress)
        : request_(request), progress_(progress) {}

    // Decides from the status and headers whether and how to write.
    bool Begin(const httplib::Response& response, HttpDownloadResult& result) {
        result.status = response.status;
        CopyHeaders(response.headers, result.headers);
        if (response.status == 206 && request_.offset > 0) {
            std::string range = response.get_header_value("Content-Range");
            if (!ResumesAt(range, request_.offset)) {
                problem_ = "the server resumed at the wrong place (\"" + range + "\")";
                return false;
            }
            result.resumed = true;
            kept_ = request_.offset;
            out_.Open(request_.file, StreamingFile::Mode::Append, request_.onBytes);
        } else if (response.status == 200) {
            out_.Open(request_.file, StreamingFile::Mode::Replace, request_.onBytes);
        } else {
            problem_ = "HTTP status " + std::to_string(response.status);
            return false;
        }
        if (!out_.IsOpen()) {
            problem_ = out_.Problem();
            return false;
        }
        if (request_.onBegin) request_.onBegin(kept_);
        return !progress_.Cancelled();
    }

    bool Write(const char* data, size_t length) {
        if (progress_.Cancelled()) return false;
        std::int64_t size = kept_ + written_ + static_cast<std::int64_t>(length);
        if (request_.maxBytes >= 0 && size > request_.maxBytes) {
            problem_ = "the file grew past the " + std::to_string(request_.maxBytes) + " bytes expected";
            return false;
        }
        if (!out_.Write(std::string_view(data, length))) {
            problem_ = out_.Problem();
            return false;
        }
        written_ += static_cast<std::int64_t>(length);
        progress_.AddBytes(static_cast<std::int64_t>(length));
        return true;
    }

    // Closes the file; false when the last bytes could not be written.
    bool End() {
        if (!out_.IsOpen()) return true;
        if (!out_.Close() && problem_.empty()) problem_ = out_.Problem();
        return problem_.empty();
    }

    std::int64_t FileBytes() const { return kept_ + written_; }
    const std::string& Problem() const { return problem_; }

private:
    const HttpDownloadRequest& request_;
    HttpDownload& progress_;
    StreamingFile out_;
    std::int64_t kept_ = 0;
    std::int64_t written_ = 0;
    std::string problem_;
};

HttpDownloadResult PerformDownload(Call& call, const Url& url) {
    const HttpDownloadRequest& request = call.downloadRequest;
    HttpDownloadResult result;
    std::string error;
    httplib::ClientImpl* client = nullptr;
    {
        std::lock_guard<std::mutex> lock(call.clientMutex);
        if (call.cutOff) {
            result.error = "cancelled";
            return result;
        }
        call.client = MakeClient(url, request.stallSeconds, error);
        client = call.client.get();
    }
    if (client == nullptr) {
        result.error = error;
        return result;
    }

    httplib::Headers headers(request.headers.begin(), request.headers.end());
    if (request.offset > 0) headers.emplace("Range", "bytes=" + std::to_string(request.offset) + "-");
    FileSink sink(request, *call.download);
    httplib::Result answer = client->Get(
        url.path, headers, [&](const httplib::Response& response) { return sink.Begin(response, result); },
        [&](const char* data, size_t length) { return sink.Write(data, length); });
    bool written = sink.End();
    {
        std::lock_guard<std::mutex> lock(call.clientMutex);
        call.client.reset();
    }

    // An answer that was refused left the file as it was.
    result.fileBytes = result.resumed || result.status == 200 ? sink.FileBytes() : request.offset;
    if (call.download->Cancelled()) {
        result.error = "cancelled";
    } else if (!sink.Problem().empty()) {
        result.error = sink.Problem();
    } else if (!answer) {
        result.error = httplib::to_string(answer.error());
        if (result.status == 200 || result.status == 206)
            result.error = "the transfer broke off at byte " + std::to_string(sink.FileBytes()) + " (" +
                           result.error + ")";
    } else if (!written) {
        result.error = sink.Problem();
    }
    result.ok = result.error.empty();
    if (request.onFinish) request.onFinish(result);
    return result;
}

void RunWorker(std::shared_ptr<State> state, std::shared_ptr<Call> call, Url url) {
    if (call->download) {
        AnswerDownload(*state, *call, PerformDownload(*call, url));
    } else {
        Answer(*state, *call, Perform(*call, url));
    }
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        call->finished = true;
    }
    state->changed.notify_all();
}

void RunWatchdog(std::shared_ptr<State> state) {
    std::unique_lock<std::mutex> lock(state->mutex);
    while (true) {
        // A finished worker only has to return; joining it under the lock is safe
        // because it never takes the lock again.
        std::erase_if(state->calls, [](const std::shared_ptr<Call>& call) {
            if (!call->finished) return false;
            if (call->worker.joinable()) call->worker.join();
            return true;
        });
        if (state->stopping && state->calls.empty()) return;

        Clock::time_point now = Clock::now();
        std::optional<Clock::time_point> wake;
        for (const std::shared_ptr<Call>& call : state->calls) {
            if (state->stopping) {
                CutOff(*call);
            } else if (call->download) {
                // A blocked read only notices a cancel when bytes come: cut it off from here.
                if (call->download->Cancelled()) {
                    CutOff(*call);
                } else if (!wake || now + kCancelPoll < *wake) {
                    wake = now + kCancelPoll;
                }
            } else if (call->deadline && !call->answered) {
                if (*call->deadline <= now) {
                    MarkAnswered(*call);
                    std::string why = "timed out after " + FormatSeconds(call->request.timeoutSeconds) + " s";
                    MainThread::Post([alive = state->alive, onDone = std::move(call->onDone),
                                      response = HttpResponse::Failure(why)] {
                        if (alive->load() && onDone) onDone(response);
                    });
                    CutOff(*call);
                } else if (!wake || *call->deadline < *wake) {
                    wake = *call->deadline;
                }
            }
        }
        if (wake) {
            state->changed.wait_until(lock, *wake);
        } else {
            state->changed.wait(lock);
        }
    }
}

}  // namespace

NetHttpClient::NetHttpClient() : state_(std::make_shared<State>()) {
    // A server that hangs up mid-write must not kill the game: writes then fail instead.
    static std::once_flag ignorePipe;
    std::call_once(ignorePipe, [] { ::signal(SIGPIPE, SIG_IGN); });
    watchdog_ = std::thread(RunWatchdog, state_);
}

NetHttpClient::~NetHttpClient() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->stopping = true;
        state_->alive->store(false);
    }
    state_->changed.notify_all();
    watchdog_.join();
}

int NetHttpClient::RequestsInFlight() {
    return g_inFlight.load();
}

std::shared_ptr<HttpDownload> NetHttpClient::Download(HttpDownloadRequest request,
                                                      HttpDownloadCallback onDone) {
    auto call = std::make_shared<Call>();
    call->download = std::make_shared<HttpDownload>();
    call->onDownloaded = std::move(onDone);
    std::shared_ptr<HttpDownload> download = call->download;

    std::optional<Url> url = Url::Parse(request.url);
    if (!(request.stallSeconds > 0)) request.stallSeconds = 0;
    request.stallSeconds = std::min(request.stallSeconds, kLongestTimeoutSeconds);
    request.offset = std::max<std::int64_t>(request.offset, 0);
    call->downloadRequest = std::move(request);
    if (!url) {
        HttpDownloadResult result;
        result.error = "malformed address \"" + call->downloadRequest.url + "\"";
        AnswerDownload(*state_, *call, std::move(result));
        return download;
    }
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->stopping) return download;
        state_->calls.push_back(call);
        call->worker = std::thread(RunWorker, state_, call, std::move(*url));
    }
    state_->changed.notify_all();
    return download;
}

void NetHttpClient::Send(HttpRequest request, HttpCallback onDone) {
    g_inFlight.fetch_add(1);
    auto call = std::make_shared<Call>();
    call->onDone = std::move(onDone);

    std::optional<Url> url = Url::Parse(request.url);
    std::string problem;
    if (!url) {
        problem = "malformed address \"" + request.url + "\"";
    } else if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
        problem = "unsupported method \"" + request.method + "\"";
    }
    // No limit of ours for zero, negative or NaN; at most a day, so the clock cannot overflow.
    if (!(request.timeoutSeconds > 0)) request.timeoutSeconds = 0;
    request.timeoutSeconds = std::min(request.timeoutSeconds, kLongestTimeoutSeconds);
    call->request = std::move(request);
    if (!problem.empty()) {
        Answer(*state_, *call, HttpResponse::Failure(problem));
        return;
    }

    if (call->request.timeoutSeconds > 0) {
        call->deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(call->request.timeoutSeconds));
    }
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->stopping) {
            MarkAnswered(*call);
            return;
        }
        state_->calls.push_back(call);
        call->worker = std::thread(RunWorker, state_, call, std::move(*url));
    }
    state_->changed.notify_all();
}

}  // namespace engine
