/*
 * Carries out each request on the on-device store within the call itself and posts only the answer
 * to the main thread. A request first takes its turn in the failure queue, then reaches the store,
 * then ends in Answer, which may swap the result for a connection error. A successful login leaves
 * its ticket in ticket_, and UpdateUserData hands that ticket to the store to learn which player
 * is writing. Opening a different store file drops the ticket.
 */
#include "engine/services/LocalBackend.h"

#include <utility>

#include "engine/core/MainThread.h"
#include "engine/files/DataFolder.h"

namespace engine {
namespace {

/// Posts the work after `frames` more frame starts.
void PostAfter(int frames, std::function<void()> work) {
    // Zero or fewer frames still goes through Post instead of calling the work directly. With
    // frames = 2 the work is the third call posted: one hop for 2, one for 1, then the work
    // itself.
    if (frames <= 0) {
        MainThread::Post(std::move(work));
        return;
    }
    // Without mutable the captured work would be const, and the move would quietly copy it at
    // every hop.
    MainThread::Post([frames, work = std::move(work)]() mutable { PostAfter(frames - 1, std::move(work)); });
}

}  // namespace

LocalBackend::LocalBackend(std::string titleId, std::filesystem::path file)
    : titleId_(std::move(titleId)), fixedFile_(std::move(file)) {}

BackendStore& LocalBackend::Store() {
    // The path is worked out at each request because the data folder can change between them. A
    // different path replaces the store, so a reference returned earlier must not be kept across
    // requests.
    std::filesystem::path file = fixedFile_.empty() ? DataFolder::Path() / kFileName : fixedFile_;
    if (!store_ || file != openFile_) {
        // The secret and its hash sit side by side in the player's own folder, so
        // a slower hash protects nothing here; it would only stall the frame that logs in.
        store_ =
            std::make_unique<BackendStore>(file, titleId_, BackendStore::Clock{}, Secrets::kLegacyHashRounds);
        openFile_ = file;
        // The ticket was issued through the store just replaced, so the player has to log in
        // again.
        ticket_.clear();
    }
    return *store_;
}

// Each request uses up one entry, the empty ones included: with "" and then "X" queued, the first
// request goes through and the second fails with X before the store is touched. The count rises
// for refused requests too.
bool LocalBackend::TakeFailure(BackendError& error) {
    ++requests_;
    if (failNext.empty()) return false;
    std::string code = std::move(failNext.front());
    failNext.pop_front();
    if (code.empty()) return false;
    error = BackendError{std::move(code), "failed on request (simulated)", {}};
    return true;
}

template <class T>
void LocalBackend::Answer(BackendAnswer<T> answer, std::function<void(const BackendAnswer<T>&)> onDone,
                          bool applied) {
    // Only the answer is replaced; what the store did stays done. Requests stopped before the
    // store's own operation pass false and use up none of the answers to be lost.
    if (applied && loseNextAnswers > 0) {
        --loseNextAnswers;
        answer = BackendAnswer<T>::Failure(BackendErrors::ConnectionError, "the answer was lost (simulated)");
    }
    // The posted work holds its own answer and callback and not this object, so it can still run
    // after the backend is gone.
    PostAfter(latencyFrames, [answer = std::move(answer), onDone = std::move(onDone)] {
        if (onDone) onDone(answer);
    });
}

void LocalBackend::LoginWithPlatform(PlatformLoginRequest request, BackendLoginCallback onDone) {
    BackendError error;
    if (TakeFailure(error))
        return Answer(BackendAnswer<BackendLoginResult>::Failure(error), std::move(onDone), false);
    AnswerLogin(Store().LoginWithPlatform(request.titleId, request.serverCode, request.createAccount),
                std::move(onDone));
}

void LocalBackend::LoginWithCustomId(CustomIdLoginRequest request, BackendLoginCallback onDone) {
    BackendError error;
    if (TakeFailure(error))
        return Answer(BackendAnswer<BackendLoginResult>::Failure(error), std::move(onDone), false);
    AnswerLogin(
        Store().LoginWithCustomId(request.titleId, request.customId, request.secret, request.createAccount),
        std::move(onDone));
}

void LocalBackend::AnswerLogin(BackendAnswer<BackendSession> session, BackendLoginCallback onDone) {
    // A failed login leaves an earlier ticket in place. The ticket is kept before Answer runs, so
    // the session holds even if that answer is then lost.
    if (session.ok) ticket_ = session.value.ticket;
    Answer(session.ok ? BackendAnswer<BackendLoginResult>::Success(std::move(session.value.result))
                      : BackendAnswer<BackendLoginResult>::Failure(std::move(session.error)),
           std::move(onDone), true);
}

void LocalBackend::UpdateUserData(UserDataUpdate update, BackendUpdateCallback onDone) {
    BackendError error;
    if (TakeFailure(error))
        return Answer(BackendAnswer<std::int64_t>::Failure(error), std::move(onDone), false);
    // Store() has to run before ticket_ is read, since it may switch files and clear the ticket.
    BackendStore& store = Store();
    BackendAnswer<std::string> player = store.PlayerOfTicket(ticket_);
    if (!player.ok)
        return Answer(BackendAnswer<std::int64_t>::Failure(player.error), std::move(onDone), false);
    Answer(store.UpdateUserData(player.value, update), std::move(onDone), true);
}

void LocalBackend::GetUserData(std::string playerId, BackendLoginCallback onDone) {
    BackendError error;
    if (TakeFailure(error))
        return Answer(BackendAnswer<BackendLoginResult>::Failure(error), std::move(onDone), false);
    BackendStore& store = Store();
    BackendAnswer<std::string> reader = store.PlayerOfTicket(ticket_);
    if (!reader.ok)
        return Answer(BackendAnswer<BackendLoginResult>::Failure(reader.error), std::move(onDone), false);
    Answer(store.ReadUserData(reader.value, playerId), std::move(onDone), true);
}

void LocalBackend::RegisterPlatformAccount(std::string displayName, PlatformAccountCallback onDone) {
    BackendError error;
    if (TakeFailure(error))
        return Answer(BackendAnswer<PlatformAccount>::Failure(error), std::move(onDone), false);
    Answer(Store().RegisterPlatformAccount(displayName), std::move(onDone), true);
}

void LocalBackend::RequestPlatformCode(PlatformAccount account, PlatformCodeCallback onDone) {
    BackendError error;
    if (TakeFailure(error))
        return Answer(BackendAnswer<PlatformSignInResult>::Failure(error), std::move(onDone), false);
    Answer(Store().IssuePlatformCode(account.platformId, account.secret), std::move(onDone), true);
}

}  // namespace engine
