#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/BackendService.h"
#include "engine/services/BackendStore.h"

namespace engine {

/// The backend on the device: the same store as the server program, in
/// `backend.sqlite3` of the data folder (the folder in use at each request),
/// answering on a later frame. Tests and scripts can slow it down, make
/// requests fail before they reach the store, or lose the answer of a
/// request that was applied, as a dropped connection would.
class LocalBackend final : public BackendService {
public:
    static constexpr const char* kFileName = "backend.sqlite3";

    explicit LocalBackend(std::string titleId, std::filesystem::path file = {});  // empty: the data folder's

    int latencyFrames = 0;  // extra frame starts before each answer
    std::deque<std::string>
        failNext;             // per coming request: an error code refuses it unchanged, "" lets it through
    int loseNextAnswers = 0;  // requests applied whose answer becomes a ConnectionError

    void LoginWithPlatform(PlatformLoginRequest request, BackendLoginCallback onDone) override;
    void LoginWithCustomId(CustomIdLoginRequest request, BackendLoginCallback onDone) override;
    void UpdateUserData(UserDataUpdate update, BackendUpdateCallback onDone) override;
    void ForgetSession() override { ticket_.clear(); }
    void RegisterPlatformAccount(std::string displayName, PlatformAccountCallback onDone) override;
    void RequestPlatformCode(PlatformAccount account, PlatformCodeCallback onDone) override;

    int RequestCount() const { return requests_; }

private:
    BackendStore& Store();
    /// The injected failure for this request, if any.
    bool TakeFailure(BackendError& error);
    /// Keeps the session's ticket and answers the login.
    void AnswerLogin(BackendAnswer<BackendSession> session, BackendLoginCallback onDone);
    template <class T>
    void Answer(BackendAnswer<T> answer, std::function<void(const BackendAnswer<T>&)> onDone, bool applied);

    std::string titleId_;
    std::filesystem::path fixedFile_;
    std::filesystem::path openFile_;
    std::unique_ptr<BackendStore> store_;
    std::string ticket_;
    int requests_ = 0;
};

}  // namespace engine
