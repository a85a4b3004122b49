/*
 * Stands in for the backend: a call notes its request in requests, then takes the front answer of
 * a queue and posts it to the main thread. The four kinds of queue are filled beforehand by
 * whoever owns the object, and both login methods draw on the same one. Nothing is checked against
 * the request, so the queueing order alone decides who gets which answer.
 */
#include "engine/services/RecordingBackendService.h"

#include <algorithm>
#include <utility>

#include "engine/core/MainThread.h"

namespace engine {
namespace {

template <class T>
void AnswerFrom(std::deque<BackendAnswer<T>>& queue, std::function<void(const BackendAnswer<T>&)> onDone) {
    // The answer is taken now, not when the posted work runs, so answers follow the order of the
    // calls. With one answer queued, two calls get that answer and then a ConnectionError.
    BackendAnswer<T> answer = BackendAnswer<T>::Failure(BackendErrors::ConnectionError, "no answer queued");
    if (!queue.empty()) {
        answer = std::move(queue.front());
        queue.pop_front();
    }
    MainThread::Post([answer = std::move(answer), onDone = std::move(onDone)] {
        if (onDone) onDone(answer);
    });
}

}  // namespace

void RecordingBackendService::LoginWithPlatform(PlatformLoginRequest request, BackendLoginCallback onDone) {
    requests.push_back({"platform", request.titleId, request.serverCode, {}});
    AnswerFrom(loginAnswers, std::move(onDone));
}

void RecordingBackendService::LoginWithCustomId(CustomIdLoginRequest request, BackendLoginCallback onDone) {
    requests.push_back({"custom", request.titleId, request.customId, {}});
    AnswerFrom(loginAnswers, std::move(onDone));
}

void RecordingBackendService::UpdateUserData(UserDataUpdate update, BackendUpdateCallback onDone) {
    requests.push_back({"update", "", "", std::move(update)});
    AnswerFrom(updateAnswers, std::move(onDone));
}

void RecordingBackendService::RegisterPlatformAccount(std::string, PlatformAccountCallback onDone) {
    requests.push_back({"register", "", "", {}});
    AnswerFrom(accountAnswers, std::move(onDone));
}

void RecordingBackendService::RequestPlatformCode(PlatformAccount account, PlatformCodeCallback onDone) {
    // Only the account's id is recorded; the secret stays out of requests.
    requests.push_back({"code", "", account.platformId, {}});
    AnswerFrom(codeAnswers, std::move(onDone));
}

int RecordingBackendService::CountOf(const std::string& kind) const {
    return static_cast<int>(
        std::count_if(requests.begin(), requests.end(), [&](const Request& r) { return r.kind == kind; }));
}

}  // namespace engine
