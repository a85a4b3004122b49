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
#include "engine/net/Url.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLongestTimeoutSeconds = 24 * 60 * 60;

/// One request in flight. Shared by its worker and the watchdog.
struct Call {
    HttpRequest request;
    HttpCallback onDone;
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
        call.request.method == "HEAD" ? client->Head(url.path, headers) : client->Get(url.path, headers);
    HttpResponse response = Convert(result);

    std::lock_guard<std::mutex> lock(call.clientMutex);
    call.client.reset();
    return response;
}

void RunWorker(std::shared_ptr<State> state, std::shared_ptr<Call> call, Url url) {
    HttpResponse response = Perform(*call, url);
    Answer(*state, *call, std::move(response));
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

void NetHttpClient::Send(HttpRequest request, HttpCallback onDone) {
    g_inFlight.fetch_add(1);
    auto call = std::make_shared<Call>();
    call->onDone = std::move(onDone);

    std::optional<Url> url = Url::Parse(request.url);
    std::string problem;
    if (!url) {
        problem = "malformed address \"" + request.url + "\"";
    } else if (request.method != "GET" && request.method != "HEAD") {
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
