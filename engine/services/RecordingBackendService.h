#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/services/BackendService.h"

namespace engine {

/// A backend for tests: records every request and answers each from the
/// queue of its kind, on the next frame start; an empty queue answers a
/// ConnectionError. Platform requests go to a LocalBackend-like pair of
/// queues as well.
class RecordingBackendService final : public BackendService {
public:
    struct Request {
        std::string kind;  // "platform", "custom", "update", "register", "code"
        std::string titleId;
        std::string credential;  // the code or the custom id; never logged
        UserDataUpdate update;
    };

    std::deque<BackendAnswer<BackendLoginResult>> loginAnswers;
    std::deque<BackendAnswer<std::int64_t>> updateAnswers;
    std::deque<BackendAnswer<PlatformAccount>> accountAnswers;
    std::deque<BackendAnswer<PlatformSignInResult>> codeAnswers;

    void LoginWithPlatform(PlatformLoginRequest request, BackendLoginCallback onDone) override;
    void LoginWithCustomId(CustomIdLoginRequest request, BackendLoginCallback onDone) override;
    void UpdateUserData(UserDataUpdate update, BackendUpdateCallback onDone) override;
    void ForgetSession() override { ++forgotten; }
    void RegisterPlatformAccount(std::string displayName, PlatformAccountCallback onDone) override;
    void RequestPlatformCode(PlatformAccount account, PlatformCodeCallback onDone) override;

    std::vector<Request> requests;
    int forgotten = 0;

    int CountOf(const std::string& kind) const;
};

}  // namespace engine
