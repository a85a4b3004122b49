/*
 * Gathers connectivity queries onto one request at a time. CheckConnection queues a handle and
 * starts CheckRoutine if none is running; the routine sends the request, or waits a frame when
 * there is no address, and passes the result to Answer. Answer marks the queued handles, runs
 * their callbacks and, when online, takes them off _concurrentDistinctQueries, the list all these
 * steps share.
 */
#include "game/MainGame/InternetCheck/InternetChecker.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/MainGame/Constants/GameSettings.h"

namespace game {
namespace {

// Names the asker for the log. A component has its object's name reported, and a source that is
// gone reads "None".
std::string NameOf(const engine::Object* source) {
    if (source == nullptr) return "None";
    if (const engine::GameObject* object = dynamic_cast<const engine::GameObject*>(source))
        return object->name();
    if (const engine::Component* component = dynamic_cast<const engine::Component*>(source))
        return component->gameObject().name();
    return "Object";
}

}  // namespace

void InternetChecker::Awake() {
    Manager<InternetChecker>::Awake();
    if (!IsRegisteredInstance()) return;
    if (_URL.empty()) _URL = GameSettings::Current().internetCheckUrl;
    if (_timeOutInSeconds < 1)
        throw engine::ContentError("InternetChecker", "_timeOutInSeconds", "must be at least 1");
    if (_URL.empty()) engine::Log::Info("[Internet] no check address: the game counts as online");
    OnLoadingDone();
}

bool InternetChecker::IsWaiting(const InternetCheckHandle& handle) const {
    // Compares addresses, so two handles with the same source and callback still wait separately.
    return std::any_of(
        _concurrentDistinctQueries.begin(), _concurrentDistinctQueries.end(),
        [&](const std::shared_ptr<InternetCheckHandle>& waiting) { return waiting.get() == &handle; });
}

void InternetChecker::CheckConnection(const std::shared_ptr<InternetCheckHandle>& handle) {
    if (handle == nullptr) return;
    if (!IsWaiting(*handle)) _concurrentDistinctQueries.push_back(handle);
    // A handle added while a request is in flight needs none of its own, since Answer reads the
    // list only when the response is in. Three callers in one frame cost one request and get three
    // answers.
    if (!_checkRoutine.Running()) _checkRoutine = StartCoroutine(CheckRoutine());
}

std::shared_ptr<InternetCheckHandle> InternetChecker::CheckConnection(
    engine::Weak<engine::Object> sourceObject, InternetCheckHandle::Callback onCheckDone) {
    std::shared_ptr<InternetCheckHandle> handle =
        InternetCheckHandle::Make(std::move(sourceObject), std::move(onCheckDone));
    CheckConnection(handle);
    return handle;
}

void InternetChecker::RetryConnection() {
    std::vector<std::shared_ptr<InternetCheckHandle>> waiting = _concurrentDistinctQueries;
    // The first handle starts a request if none is running, and the rest find it in flight.
    for (const std::shared_ptr<InternetCheckHandle>& handle : waiting) {
        handle->Reset();
        CheckConnection(handle);
    }
}

engine::Routine InternetChecker::CheckRoutine() {
    bool online = true;
    if (_URL.empty()) {
        co_await engine::NextFrame();
    } else {
        // Shared with the request's callback, which may arrive after this
        // routine was stopped with its owner.
        auto result = std::make_shared<std::optional<bool>>();
        engine::Http::Head(
            _URL, static_cast<double>(_timeOutInSeconds), [result](const engine::HttpResponse& response) {
                *result = response.ok;
                if (!response.ok)
                    engine::Log::Info("[Internet] check failed: " +
                                      (response.error.empty() ? "status " + std::to_string(response.status)
                                                              : response.error));
            });
        // An empty optional means no response yet, while false means the check failed. The wait
        // therefore tests for a value, not for true, or a failed check would never end it.
        engine::WaitUntil answered([result] { return result->has_value(); });
        co_await answered;
        online = **result;
    }
    // Cleared before the callbacks run: one that calls CheckConnection must find no check running,
    // or its handle would join a request that has already ended.
    _checkRoutine = {};
    Answer(online);
}

void InternetChecker::Answer(bool online) {
    // A callback may add handles, which could reallocate the list under the loop. The copy also
    // keeps each handle alive while its callback runs.
    std::vector<std::shared_ptr<InternetCheckHandle>> answered = _concurrentDistinctQueries;
    for (const std::shared_ptr<InternetCheckHandle>& handle : answered) {
        // Marked even when the asker is gone, so code polling IsDone still moves on; only the
        // callback depends on a live source.
        handle->SetConnectionStatus(online);
        engine::Object* source = handle->SourceObject.Get();
        engine::Log::Info("query status " + NameOf(source) + " " + (online ? "True" : "False"));
        if (source != nullptr && handle->OnCheckDone) handle->OnCheckDone(*handle);
    }
    if (!online) return;
    // Only the handles this answer reached leave: a new one, or one a callback
    // reset and asked again, waits for the request that call started.
    std::erase_if(_concurrentDistinctQueries, [&](const std::shared_ptr<InternetCheckHandle>& handle) {
        // If A and B were answered, A's callback reset and asked again, and C was added meanwhile,
        // only B leaves: A no longer reads done and C is not in the copy.
        return std::find(answered.begin(), answered.end(), handle) != answered.end() && handle->IsDone;
    });
}

}  // namespace game
