#pragma once
#include <string>

#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/services/BackendService.h"

namespace engine {

/// The backend over HTTP: JSON posts to a `bloomvale_backend` server at the
/// address the settings name. Keeps the session ticket of the last login in
/// memory only and sends it with every data update. A server that cannot be
/// reached, or answers something unreadable, becomes a ConnectionError or
/// InvalidRequest answer. Logs nothing of a request's body or ticket.
class HttpBackend final : public BackendService {
public:
    explicit HttpBackend(std::string baseUrl, double timeoutSeconds = 10);

    void LoginWithPlatform(PlatformLoginRequest request, BackendLoginCallback onDone) override;
    void LoginWithCustomId(CustomIdLoginRequest request, BackendLoginCallback onDone) override;
    void UpdateUserData(UserDataUpdate update, BackendUpdateCallback onDone) override;
    void ForgetSession() override { ticket_->clear(); }
    void RegisterPlatformAccount(std::string displayName, PlatformAccountCallback onDone) override;
    void RequestPlatformCode(PlatformAccount account, PlatformCodeCallback onDone) override;

    const std::string& BaseUrl() const { return baseUrl_; }

private:
    using Reply = std::function<void(const json::Value* body, const BackendError* error)>;
    /// Posts and reads the answer: the body of a 2xx answer, or the error.
    void Post(const std::string& path, const json::Value& body, Reply reply, bool withTicket = false);
    void Login(const std::string& path, const json::Value& body, BackendLoginCallback onDone);

    std::string baseUrl_;  // without a trailing '/'
    double timeoutSeconds_;
    std::shared_ptr<std::string> ticket_ = std::make_shared<std::string>();  // shared with answers in flight
};

}  // namespace engine
