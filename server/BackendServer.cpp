/*
 * Turns HTTP requests into calls on one store and the store's answers into JSON. The constructor
 * wires the gate, limits, log and routes; after it come Bind, then Listen, and Stop ends both the
 * HTTP server and the gate. A handler checks the shape of its input first, then any rate limits,
 * then claims a hashing place if a secret is involved, and calls the store last, so cheap refusals
 * come before costly work. The rate limiters and the hashing count are shared by all requests.
 */
#include "server/BackendServer.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/services/BackendWire.h"
#include "server/AvatarPng.h"
#include "server/ConnectionGate.h"
#include "server/GatedHttpServer.h"

namespace backend_server {
namespace {

using engine::BackendError;
using engine::BackendErrors;
using engine::BackendWire;
namespace json = engine::json;

// Maps an error code to its HTTP status. A code without a line here is answered 500, so a new
// client-side error needs its own entry.
int StatusFor(const std::string& code) {
    if (code == BackendErrors::InvalidRequest || code == BackendErrors::InvalidTitleId) return 400;
    if (code == BackendErrors::NotAuthenticated || code == BackendErrors::InvalidCode ||
        code == BackendErrors::InvalidCredentials)
        return 401;
    if (code == BackendErrors::AccountNotFound) return 404;
    if (code == BackendErrors::DataVersionConflict) return 409;
    if (code == BackendErrors::TooManyRequests) return 429;
    return 500;
}

void Send(httplib::Response& response, int status, const json::Value& body) {
    response.status = status;
    response.set_content(json::Dump(body), "application/json");
}

void SendError(httplib::Response& response, const BackendError& error) {
    Send(response, StatusFor(error.error), BackendWire::FromError(error));
}

void SendError(httplib::Response& response, const char* code, const std::string& message) {
    SendError(response, BackendError{code, message, {}});
}

/// The session ticket of a request; false, answered NotAuthenticated, when it has none.
bool ReadTicket(const httplib::Request& request, httplib::Response& response, std::string& ticket) {
    ticket = request.get_header_value(BackendWire::kTicketHeader);
    // An overlong ticket gets the same answer as a missing one and is not looked up in the store.
    if (!ticket.empty() && ticket.size() <= 256) return true;
    SendError(response, BackendErrors::NotAuthenticated, "no session: log in again");
    return false;
}

/// The body as a JSON object, or an InvalidRequest answer already sent.
bool ReadBody(const httplib::Request& request, httplib::Response& response, json::Value& body) {
    if (request.body.size() > BackendWire::kMaxBodyBytes) {
        SendError(response, BackendErrors::InvalidRequest, "the request is too large");
        return false;
    }
    try {
        // Parse reports malformed text by throwing; caught here, it becomes a 400 instead of
        // reaching the general exception handler.
        body = json::Parse(request.body);
    } catch (const std::exception&) {
        SendError(response, BackendErrors::InvalidRequest, "the body is not JSON");
        return false;
    }
    // Text such as [1, 2] is valid JSON but has no named fields for the handlers to read.
    if (!body.is_object()) {
        SendError(response, BackendErrors::InvalidRequest, "the body is not a JSON object");
        return false;
    }
    return true;
}

/// Answers 429 with a Retry-After when `wait` (seconds) is above 0; true when it did.
bool Throttled(httplib::Response& response, double wait) {
    if (wait <= 0) return false;
    // Rounded up so that a client obeying the header does not come back too early: a wait of 12.3
    // gives 13, and 0.2 gives 1.
    const long seconds = std::max(1L, static_cast<long>(std::ceil(wait)));
    response.set_header("Retry-After", std::to_string(seconds));
    SendError(response, BackendErrors::TooManyRequests,
              "too many attempts: try again in " + std::to_string(seconds) + " s");
    return true;
}

/// One of the few places for hashing a secret at once; not held when all are taken.
class HashSlot {
public:
    HashSlot(std::atomic<int>& busy, int places) : busy_(busy) {
        // fetch_add returns the count before this request. With 2 places, the first two see 0 and
        // 1 and hold one; a third sees 2 and takes its own addition back. Adding before testing
        // leaves no gap in which two requests could claim the same place.
        held_ = busy_.fetch_add(1) < places;
        if (!held_) busy_.fetch_sub(1);
    }
    ~HashSlot() {
        // A request that got no place has already undone its addition, so only a holder subtracts
        // here.
        if (held_) busy_.fetch_sub(1);
    }
    // A copy would give the same place back twice.
    HashSlot(const HashSlot&) = delete;
    HashSlot& operator=(const HashSlot&) = delete;
    bool Held() const { return held_; }

private:
    std::atomic<int>& busy_;
    bool held_ = false;
};

// A missing field, or one that is not a JSON boolean, counts as false: the text "true" does not
// ask for an account.
bool CreateAccount(const json::Value& body) {
    auto it = body.find("createAccount");
    return it != body.end() && it->is_boolean() && it->get<bool>();
}

void SendSession(httplib::Response& response, const engine::BackendAnswer<engine::BackendSession>& session) {
    if (!session.ok) return SendError(response, session.error);
    Send(response, 200,
         {{"ticket", session.value.ticket}, {"result", BackendWire::FromLoginResult(session.value.result)}});
}

}  // namespace

// The limiters' second figure is per second: 30 logins a minute gives 0.5, and the failure
// limiter's 1.0 / 60.0 is one a minute.
BackendServer::BackendServer(const std::string& dbFile, const std::string& titleId,
                             const ServerLimits& limits, int hashRounds)
    : limits_(limits),
      store_(dbFile, titleId, {}, hashRounds),
      loginsPerPeer_(limits.loginsPerMinute, limits.loginsPerMinute / 60.0),
      accountsPerPeer_(limits.accountsPerHour, limits.accountsPerHour / 3600.0),
      failuresPerAccount_(limits.failedLogins, 1.0 / 60.0),
      http_(std::make_unique<GatedHttpServer>()) {
    // The gate calls back into http_, and http_ is given a bare pointer to the gate. The gate is
    // therefore made after http_ and, being declared last, destroyed before it.
    gate_ = std::make_unique<ConnectionGate>(limits_, BackendWire::kMaxBodyBytes,
                                             [this](httplib::Stream& stream, bool last, bool& closed) {
                                                 return http_->ServeRequest(stream, last, closed);
                                             });
    http_->UseGate(gate_.get());
    // The same limit the gate was given; the two must agree, or a body let through by one would be
    // refused by the other.
    http_->set_payload_max_length(BackendWire::kMaxBodyBytes);
    http_->set_keep_alive_max_count(static_cast<std::size_t>(limits_.maxRequestsPerConnection));
    http_->set_keep_alive_timeout(static_cast<time_t>(limits_.idleSeconds));
    http_->set_tcp_nodelay(true);
    // Whatever a handler lets escape becomes a plain ServiceError; the exception's text is not
    // sent to the client.
    http_->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            SendError(response, BackendErrors::ServiceError, "the request could not be handled");
        });
    http_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        // The route only: never the path's own values, the query, a header or the body.
        static const char* const routes[] = {
            "/v1/login/platform",    "/v1/login/custom",  "/v1/userdata/update", "/v1/userdata/get",
            "/v1/platform/register", "/v1/platform/code", "/v1/health"};
        // The fallback for a path that equals none of the known routes, so text chosen by the
        // client does not get into the log.
        const char* route = request.path.rfind("/v1/avatar/", 0) == 0 ? "/v1/avatar/*" : "(unknown)";
        for (const char* known : routes)
            if (request.path == known) route = known;
        // The method is the client's text too; the standard names have at most 7 letters, and a
        // longer one than 8 is logged as "?".
        std::fprintf(stderr, "backend: %s %s %d\n", request.method.size() <= 8 ? request.method.c_str() : "?",
                     route, response.status);
    });
    Route("/v1/login/platform", &BackendServer::LoginPlatform);
    Route("/v1/login/custom", &BackendServer::LoginCustom);
    Route("/v1/userdata/update", &BackendServer::UpdateData);
    Route("/v1/userdata/get", &BackendServer::GetData);
    Route("/v1/platform/register", &BackendServer::RegisterPlatform);
    Route("/v1/platform/code", &BackendServer::PlatformCode);
    // The id only has to fit the pattern: it is not looked up, and each one gets the same built-in
    // picture.
    http_->Get(R"(/v1/avatar/[0-9a-f]{1,64}\.png)", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(reinterpret_cast<const char*>(kAvatarPng), sizeof kAvatarPng, "image/png");
    });
    // Answers without asking the store, so a 200 here says that the server is serving, not that
    // the database is open.
    http_->Get("/v1/health", [](const httplib::Request&, httplib::Response& response) {
        Send(response, 200, {{"ok", true}});
    });
}

// Stops the gate's threads while the store and the limiters still exist, because a handler running
// on a worker uses them.
BackendServer::~BackendServer() {
    Stop();
}

// Binds a member function to a POST path. The lambda keeps this, which holds because the server
// owns http_.
void BackendServer::Route(const char* path, Handler handler) {
    http_->Post(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
        (this->*handler)(request, response);
    });
}

bool BackendServer::SetTitleData(const std::map<std::string, std::string>& titleData) {
    return store_.SetTitleData(titleData);
}

// Must succeed before Listen. With port 0 the system's choice is returned, so the caller learns
// the real port from the result.
int BackendServer::Bind(const std::string& address, int port) {
    const int bound = port == 0                            ? http_->bind_to_any_port(address)
                      : http_->bind_to_port(address, port) ? port
                                                           : -1;
    if (bound > 0) http_->WidenBacklog();
    return bound;
}

// Blocks the calling thread until the server stops.
bool BackendServer::Listen() {
    return http_->listen_after_bind();
}

// The HTTP server goes first so that it takes no new connections; then the gate ends its loop and
// lets its workers finish.
void BackendServer::Stop() {
    http_->stop();
    gate_->Stop();
}

void BackendServer::LoginPlatform(const httplib::Request& request, httplib::Response& response) {
    json::Value body;
    if (!ReadBody(request, response, body)) return;
    std::string titleId, code;
    try {
        titleId = BackendWire::TextOf(body, "titleId");
        code = BackendWire::TextOf(body, "serverCode");
    } catch (const std::exception&) {
        return SendError(response, BackendErrors::InvalidRequest, "titleId and serverCode must be text");
    }
    // Checked before the limiter, so a request without a usable code does not use up a login
    // attempt.
    if (code.empty() || code.size() > 256)
        return SendError(response, BackendErrors::InvalidCode, "no sign-in code");
    const std::string& peer = request.remote_addr;
    if (Throttled(response, loginsPerPeer_.Take(peer))) return;
    const bool wanted = CreateAccount(body);
    // The allowance for new accounts is only looked at here. Whether an account is needed is known
    // after the store has answered, and the charge follows below only if one was created, so
    // returning players do not use it up.
    const bool create = wanted && accountsPerPeer_.Wait(peer) == 0;
    engine::BackendAnswer<engine::BackendSession> session = store_.LoginWithPlatform(titleId, code, create);
    // The client asked for an account but the limit held it back. AccountNotFound alone would hide
    // that, so it gets a 429 with the time to wait. If the wait has run out meanwhile, Throttled
    // sends nothing and the store's error goes out below.
    if (wanted && !create && session.error.error == BackendErrors::AccountNotFound &&
        Throttled(response, accountsPerPeer_.Wait(peer)))
        return;
    if (session.ok && session.value.result.newlyCreated) accountsPerPeer_.Charge(peer);
    SendSession(response, session);
}

// Follows LoginPlatform, with two more guards because a secret is checked: a count of failures per
// account and a limited number of hashing places.
void BackendServer::LoginCustom(const httplib::Request& request, httplib::Response& response) {
    json::Value body;
    if (!ReadBody(request, response, body)) return;
    std::string titleId, customId, secret;
    try {
        titleId = BackendWire::TextOf(body, "titleId");
        customId = BackendWire::TextOf(body, "customId");
        secret = BackendWire::TextOf(body, "secret");
    } catch (const std::exception&) {
        return SendError(response, BackendErrors::InvalidRequest,
                         "titleId, customId and secret must be text");
    }
    if (secret.size() > 256)
        return SendError(response, BackendErrors::InvalidRequest, "the secret is too long");
    const std::string& peer = request.remote_addr;
    // The prefix keeps the two kinds of id apart in the shared failure limiter: custom id 42 and
    // platform id 42 count as "custom:42" and "platform:42".
    const std::string account = "custom:" + customId;
    // The || matters: once the first limit has answered, the second must not write another answer.
    // The address pays for each attempt, while the account is only checked here.
    if (Throttled(response, loginsPerPeer_.Take(peer)) ||
        Throttled(response, failuresPerAccount_.Wait(account)))
        return;
    const bool wanted = CreateAccount(body);
    const bool create = wanted && accountsPerPeer_.Wait(peer) == 0;
    // Held until the handler returns, so the place covers the whole store call.
    HashSlot slot(hashing_, limits_.hashingAtOnce);
    // Without a place the fixed wait of 1.0 makes Throttled answer and return true, so the store
    // is called only by a holder.
    if (!slot.Held() && Throttled(response, 1.0)) return;
    engine::BackendAnswer<engine::BackendSession> session =
        store_.LoginWithCustomId(titleId, customId, secret, create);
    // Only a wrong secret is charged to the account; frequent successful logins do not lock a
    // player out.
    if (session.error.error == BackendErrors::InvalidCredentials) failuresPerAccount_.Charge(account);
    if (wanted && !create && session.error.error == BackendErrors::AccountNotFound &&
        Throttled(response, accountsPerPeer_.Wait(peer)))
        return;
    if (session.ok && session.value.result.newlyCreated) accountsPerPeer_.Charge(peer);
    SendSession(response, session);
}

void BackendServer::UpdateData(const httplib::Request& request, httplib::Response& response) {
    std::string ticket;
    json::Value body;
    // Each reader sends its own error answer, and || stops at the first failure, so only one
    // answer is written.
    if (!ReadTicket(request, response, ticket) || !ReadBody(request, response, body)) return;
    engine::UserDataUpdate update;
    try {
        update = BackendWire::ToUpdate(body);
    } catch (const std::exception& error) {
        return SendError(response, BackendErrors::InvalidRequest, error.what());
    }
    // The player comes from the ticket and not from the body, so an update goes to the session's
    // own player.
    engine::BackendAnswer<std::string> player = store_.PlayerOfTicket(ticket);
    if (!player.ok) return SendError(response, player.error);
    engine::BackendAnswer<std::int64_t> version = store_.UpdateUserData(player.value, update);
    if (!version.ok) return SendError(response, version.error);
    // The new version goes back to the client; a conflicting update is answered 409 through
    // StatusFor.
    Send(response, 200, {{"dataVersion", version.value}});
}

void BackendServer::GetData(const httplib::Request& request, httplib::Response& response) {
    std::string ticket;
    json::Value body;
    if (!ReadTicket(request, response, ticket) || !ReadBody(request, response, body)) return;
    std::string owner;
    try {
        owner = BackendWire::TextOf(body, "playerId");
    } catch (const std::exception&) {
        return SendError(response, BackendErrors::InvalidRequest, "playerId must be text");
    }
    // The reader comes from the ticket and the owner from the body. The store gets both, so it
    // knows who is asking for whose data.
    engine::BackendAnswer<std::string> reader = store_.PlayerOfTicket(ticket);
    if (!reader.ok) return SendError(response, reader.error);
    engine::BackendAnswer<engine::BackendLoginResult> data = store_.ReadUserData(reader.value, owner);
    if (!data.ok) return SendError(response, data.error);
    Send(response, 200, BackendWire::FromLoginResult(data.value));
}

void BackendServer::RegisterPlatform(const httplib::Request& request, httplib::Response& response) {
    json::Value body;
    if (!ReadBody(request, response, body)) return;
    std::string name;
    try {
        name = BackendWire::TextOf(body, "displayName");
    } catch (const std::exception&) {
        return SendError(response, BackendErrors::InvalidRequest, "displayName must be text");
    }
    // Counts bytes, not characters: 22 characters of three UTF-8 bytes each make 66 and are
    // refused.
    if (name.size() > 64)
        return SendError(response, BackendErrors::InvalidRequest, "the display name is too long");
    // Taken up front, unlike in the logins, because each request on this route asks for a new
    // account.
    if (Throttled(response, accountsPerPeer_.Take(request.remote_addr))) return;
    HashSlot slot(hashing_, limits_.hashingAtOnce);
    if (!slot.Held() && Throttled(response, 1.0)) return;
    engine::BackendAnswer<engine::PlatformAccount> account = store_.RegisterPlatformAccount(name);
    if (!account.ok) return SendError(response, account.error);
    Send(response, 200, BackendWire::FromAccount(account.value));
}

void BackendServer::PlatformCode(const httplib::Request& request, httplib::Response& response) {
    json::Value body;
    if (!ReadBody(request, response, body)) return;
    std::string platformId, secret;
    try {
        platformId = BackendWire::TextOf(body, "platformId");
        secret = BackendWire::TextOf(body, "secret");
    } catch (const std::exception&) {
        return SendError(response, BackendErrors::InvalidRequest, "platformId and secret must be text");
    }
    // Comes before the limiter key is built, which keeps the keys short.
    if (platformId.size() > 64 || secret.size() > 256)
        return SendError(response, BackendErrors::InvalidRequest, "the platform id or secret is too long");
    const std::string account = "platform:" + platformId;
    if (Throttled(response, loginsPerPeer_.Take(request.remote_addr)) ||
        Throttled(response, failuresPerAccount_.Wait(account)))
        return;
    HashSlot slot(hashing_, limits_.hashingAtOnce);
    if (!slot.Held() && Throttled(response, 1.0)) return;
    engine::BackendAnswer<engine::PlatformSignInResult> code = store_.IssuePlatformCode(platformId, secret);
    // Charged before the error return below, or a wrong secret would leave without being counted.
    if (code.error.error == BackendErrors::InvalidCredentials) failuresPerAccount_.Charge(account);
    if (!code.ok) return SendError(response, code.error);
    // Relative to this server: the client joins it to the address it reached us at.
    code.value.avatarUrl = "/v1/avatar/" + platformId + ".png";
    Send(response, 200, BackendWire::FromSignIn(code.value));
}

}  // namespace backend_server
