#include "server/BackendServer.h"

#include <httplib.h>

#include <cstdio>

#include "engine/services/BackendWire.h"
#include "server/AvatarPng.h"

namespace backend_server {
namespace {

using engine::BackendError;
using engine::BackendErrors;
using engine::BackendWire;
namespace json = engine::json;

int StatusFor(const std::string& code) {
    if (code == BackendErrors::InvalidRequest || code == BackendErrors::InvalidTitleId) return 400;
    if (code == BackendErrors::NotAuthenticated || code == BackendErrors::InvalidCode ||
        code == BackendErrors::InvalidCredentials)
        return 401;
    if (code == BackendErrors::AccountNotFound) return 404;
    if (code == BackendErrors::DataVersionConflict) return 409;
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

/// The body as a JSON object, or an InvalidRequest answer already sent.
bool ReadBody(const httplib::Request& request, httplib::Response& response, json::Value& body) {
    if (request.body.size() > BackendWire::kMaxBodyBytes) {
        SendError(response, BackendErrors::InvalidRequest, "the request is too large");
        return false;
    }
    try {
        body = json::Parse(request.body);
    } catch (const std::exception&) {
        SendError(response, BackendErrors::InvalidRequest, "the body is not JSON");
        return false;
    }
    if (!body.is_object()) {
        SendError(response, BackendErrors::InvalidRequest, "the body is not a JSON object");
        return false;
    }
    return true;
}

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

BackendServer::BackendServer(const std::string& dbFile, const std::string& titleId)
    : http_(std::make_unique<httplib::Server>()), store_(dbFile, titleId) {
    http_->set_payload_max_length(BackendWire::kMaxBodyBytes);
    http_->set_read_timeout(10, 0);
    http_->set_write_timeout(10, 0);
    http_->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            SendError(response, BackendErrors::ServiceError, "the request could not be handled");
        });
    http_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        // The route only: never the path's own values, the query, a header or the body.
        static const char* const routes[] = {"/v1/login/platform",  "/v1/login/custom",
                                             "/v1/userdata/update", "/v1/platform/register",
                                             "/v1/platform/code",   "/v1/health"};
        const char* route = request.path.rfind("/v1/avatar/", 0) == 0 ? "/v1/avatar/*" : "(unknown)";
        for (const char* known : routes)
            if (request.path == known) route = known;
        std::fprintf(stderr, "backend: %s %s %d\n", request.method.size() <= 8 ? request.method.c_str() : "?",
                     route, response.status);
    });
    Route("/v1/login/platform", &BackendServer::LoginPlatform);
    Route("/v1/login/custom", &BackendServer::LoginCustom);
    Route("/v1/userdata/update", &BackendServer::UpdateData);
    Route("/v1/platform/register", &BackendServer::RegisterPlatform);
    Route("/v1/platform/code", &BackendServer::PlatformCode);
    http_->Get(R"(/v1/avatar/[0-9a-f]{1,64}\.png)", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(reinterpret_cast<const char*>(kAvatarPng), sizeof kAvatarPng, "image/png");
    });
    http_->Get("/v1/health", [](const httplib::Request&, httplib::Response& response) {
        Send(response, 200, {{"ok", true}});
    });
}

BackendServer::~BackendServer() = default;

void BackendServer::Route(const char* path, Handler handler) {
    http_->Post(path, [this, handler](const httplib::Request& request, httplib::Response& response) {
        (this->*handler)(request, response);
    });
}

bool BackendServer::SetTitleData(const std::map<std::string, std::string>& titleData) {
    std::lock_guard<std::mutex> lock(storeMutex_);
    return store_.SetTitleData(titleData);
}

int BackendServer::Bind(const std::string& address, int port) {
    if (port == 0) return http_->bind_to_any_port(address);
    return http_->bind_to_port(address, port) ? port : -1;
}

bool BackendServer::Listen() {
    return http_->listen_after_bind();
}

void BackendServer::Stop() {
    http_->stop();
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
    if (code.empty() || code.size() > 256)
        return SendError(response, BackendErrors::InvalidCode, "no sign-in code");
    std::lock_guard<std::mutex> lock(storeMutex_);
    SendSession(response, store_.LoginWithPlatform(titleId, code, CreateAccount(body)));
}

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
    std::lock_guard<std::mutex> lock(storeMutex_);
    SendSession(response, store_.LoginWithCustomId(titleId, customId, secret, CreateAccount(body)));
}

void BackendServer::UpdateData(const httplib::Request& request, httplib::Response& response) {
    const std::string ticket = request.get_header_value(BackendWire::kTicketHeader);
    if (ticket.empty() || ticket.size() > 256)
        return SendError(response, BackendErrors::NotAuthenticated, "no session: log in again");
    json::Value body;
    if (!ReadBody(request, response, body)) return;
    engine::UserDataUpdate update;
    try {
        update = BackendWire::ToUpdate(body);
    } catch (const std::exception& error) {
        return SendError(response, BackendErrors::InvalidRequest, error.what());
    }
    std::lock_guard<std::mutex> lock(storeMutex_);
    engine::BackendAnswer<std::string> player = store_.PlayerOfTicket(ticket);
    if (!player.ok) return SendError(response, player.error);
    engine::BackendAnswer<std::int64_t> version = store_.UpdateUserData(player.value, update);
    if (!version.ok) return SendError(response, version.error);
    Send(response, 200, {{"dataVersion", version.value}});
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
    if (name.size() > 64)
        return SendError(response, BackendErrors::InvalidRequest, "the display name is too long");
    std::lock_guard<std::mutex> lock(storeMutex_);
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
    if (platformId.size() > 64 || secret.size() > 256)
        return SendError(response, BackendErrors::InvalidRequest, "the platform id or secret is too long");
    std::lock_guard<std::mutex> lock(storeMutex_);
    engine::BackendAnswer<engine::PlatformSignInResult> code = store_.IssuePlatformCode(platformId, secret);
    if (!code.ok) return SendError(response, code.error);
    // Relative to this server: the client joins it to the address it reached us at.
    code.value.avatarUrl = "/v1/avatar/" + platformId + ".png";
    Send(response, 200, BackendWire::FromSignIn(code.value));
}

}  // namespace backend_server
