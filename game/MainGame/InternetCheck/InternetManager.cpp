/*
 * Holds the start-up until the game is found online, then keeps polling and raises the network
 * error view when it is not. InitialCheck submits one handle and waits; ContinuousCheck then
 * reuses a second one for the polling. The coroutines only submit and wait, while OnStartupAnswer
 * and OnContinuousAnswer act on the results. An offline handle stays queued in the checker, so the
 * same callback can run again with a later answer.
 */
#include "game/MainGame/InternetCheck/InternetManager.h"

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "game/MainGame/Nudge/NudgeHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/SystemPopups/NetworkErrorView.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {

void InternetManager::Awake() {
    Manager<InternetManager>::Awake();  // the loader now reads not loaded
    if (!IsRegisteredInstance()) return;
    if (continuousQueryTimeInSeconds < 1)
        throw engine::ContentError("InternetManager", "continuousQueryTimeInSeconds", "must be at least 1");
    StartCoroutine(InitialCheck());
}

// A linked checker wins over the shared instance. The result can be null, and both coroutines test
// for that.
InternetChecker* InternetManager::Checker() const {
    if (InternetChecker* checker = internetChecker.Get()) return checker;
    return InternetChecker::Instance();
}

engine::Routine InternetManager::InitialCheck() {
    InternetChecker* checker = Checker();
    if (checker == nullptr) {
        // Nothing can ever answer: holding the start-up for ever would hide the fault.
        engine::Log::Error("[Internet] no internet checker: the start-up goes on unchecked");
        initialInternetCheckFinished = true;
        OnLoadingDone();
        co_return;
    }
    startupHandle_ =
        InternetCheckHandle::Make(engine::Weak<engine::Object>(this),
                                  [weak = engine::Weak<InternetManager>(this)](InternetCheckHandle& handle) {
                                      if (InternetManager* manager = weak.Get())
                                          manager->OnStartupAnswer(handle);
                                  });
    checker->CheckConnection(startupHandle_);
    // This wait ends with the first answer of either kind, and the next one only with an online
    // answer. If the first check is offline and a later one online, the routine passes here after
    // the first and stays at the second wait until the later one.
    engine::WaitUntil answered([this] { return startupHandle_->IsDone; });
    co_await answered;
    engine::WaitUntil online([this] { return initialInternetCheckFinished; });
    co_await online;
    co_await ContinuousCheck();
}

void InternetManager::OnStartupAnswer(InternetCheckHandle& handle) {
    if (!handle.IsConnectionAvailable) {
        // Loading is not reported here, so the start-up stays held until a later online answer
        // reaches this handle. The error is shown without asking canShowNetworkError, which gates
        // only the continuous check.
        ShowNetworkError(startupHandle_);
        return;
    }
    // Setting the flag releases InitialCheck's second wait, which is what lets the polling begin.
    initialInternetCheckFinished = true;
    OnLoadingDone();
}

engine::Routine InternetManager::ContinuousCheck() {
    for (;;) {
        InternetChecker* checker = Checker();
        // Losing the checker ends the polling for good, as nothing restarts this loop.
        if (checker == nullptr) co_return;
        // One handle serves every pass because the checker tells queries apart by object. While
        // offline it is still queued and is not added twice; a fresh handle each time would pile
        // up and bring one more callback per pass.
        if (continuousCheckHandle == nullptr) {
            continuousCheckHandle = InternetCheckHandle::Make(
                engine::Weak<engine::Object>(this),
                [weak = engine::Weak<InternetManager>(this)](InternetCheckHandle& handle) {
                    if (InternetManager* manager = weak.Get()) manager->OnContinuousAnswer(handle);
                });
        }
        checker->CheckConnection(continuousCheckHandle);
        // From the second pass the handle still reads done from the last
        // answer, so this goes straight on and the request is answered later.
        engine::WaitUntil answered([this] { return continuousCheckHandle->IsDone; });
        co_await answered;
        // The pause starts after the wait above. With an interval of 10 and a first answer after 2
        // seconds, the second request goes out 12 seconds after the first; later ones follow about
        // every 10 while the handle still reads done.
        co_await engine::WaitSeconds(static_cast<double>(continuousQueryTimeInSeconds));
    }
}

void InternetManager::OnContinuousAnswer(InternetCheckHandle& handle) {
    if (handle.IsConnectionAvailable) return;
    if (!canShowNetworkError()) return;  // the next check tries again
    ShowNetworkError(continuousCheckHandle);
}

bool InternetManager::canShowNetworkError() const {
    // An active tutorial keeps the error view from opening over it.
    if (TutorialManager* tutorials = TutorialManager::Instance();
        tutorials != nullptr && tutorials->IsAnyTutorialActive())
        return false;
    NudgeHandler* nudges = NudgeHandler::Instance();
    // With no nudge handler there is no hand on screen to interrupt.
    if (nudges == nullptr) return true;
    NudgeHand* hand = nudges->nudgeHand.Get();
    return hand != nullptr && !hand->IsActive();
}

void InternetManager::ShowNetworkError(const std::shared_ptr<InternetCheckHandle>& handle) {
    NetworkErrorView* view = GlobalUIManager::GetView<NetworkErrorView>();
    if (view == nullptr) {
        engine::Log::Error("[Internet] offline, and no network error view to say so");
        return;
    }
    // Reporting loading done again later is harmless.
    view->SetPopup(handle, [weak = engine::Weak<InternetManager>(this)] {
        if (InternetManager* manager = weak.Get()) manager->OnLoadingDone();
    });
}

}  // namespace game
