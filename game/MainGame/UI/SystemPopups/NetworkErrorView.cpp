/*
 * Shows the no-connection popup and runs its retry as a coroutine. SetPopup keeps a connection
 * query and a continuation; a press asks for a new check, then polls the query once a second with
 * the button disabled. An online result runs the continuation and closes the popup, while an
 * offline one keeps both for the next press.
 */
#include "game/MainGame/UI/SystemPopups/NetworkErrorView.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/MiscellaneousAnalyticsHandler.h"
#include "game/MainGame/InternetCheck/InternetChecker.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {

void NetworkErrorView::OnEnable() {
    if (engine::Button* button = _retryButton.Get()) {
        retryClick_ = button->onClick.Add([weak = engine::Weak<NetworkErrorView>(this)] {
            if (NetworkErrorView* view = weak.Get()) view->OnRetryButtonClicked();
        });
    }
}

void NetworkErrorView::OnDisable() {
    retryClick_ = engine::Subscription();
}

void NetworkErrorView::SetPopup(std::shared_ptr<InternetCheckHandle> internetCheckHandle,
                                std::function<void()> onNetworkAvailable) {
    if (IsActive()) return;
    _internetCheckHandle = std::move(internetCheckHandle);
    _onNetworkAvailable = std::move(onNetworkAvailable);
    ShowView();
}

void NetworkErrorView::ShowView() {
    MiscellaneousAnalyticsHandler::NetworkErrorPopupShowEvent();
    // Hiding stops a running retry before it can enable its button again, so each showing starts
    // with the button enabled and no retry recorded.
    SetRetryClickable(true);
    retryRoutine_ = {};
    BaseView::ShowView();
}

void NetworkErrorView::HideView(std::function<void()> onHidden) {
    retryRoutine_.Stop();
    BaseView::HideView(std::move(onHidden));
}

void NetworkErrorView::OnRetryButtonClicked() {
    if (!retryRoutine_.Running()) retryRoutine_ = StartCoroutine(RetryRoutine());
    MiscellaneousAnalyticsHandler::NetworkErrorPopupRetryEvent();
}

void NetworkErrorView::SetRetryClickable(bool clickable) {
    if (engine::Button* button = _retryButton.Get()) button->interactable = clickable;
}

engine::Routine NetworkErrorView::RetryRoutine() {
    SetRetryClickable(false);
    // The local copy shares ownership, so the query outlives the waits below even if the member is
    // replaced meanwhile.
    std::shared_ptr<InternetCheckHandle> handle = _internetCheckHandle;
    if (InternetChecker* checker = InternetChecker::Instance()) {
        checker->RetryConnection();
        // A query that was never asked would otherwise be waited for in vain.
        if (handle != nullptr && !handle->IsDone && !checker->IsWaiting(*handle))
            checker->CheckConnection(handle);
    }
    if (handle == nullptr) {
        // Nothing to wait for: an opening without a query can only be closed by a retry.
        SetRetryClickable(true);
        HideView();
        co_return;
    }
    // A query that is already done skips the wait; otherwise its result is noticed up to about a
    // second late.
    while (!handle->IsDone) {
        engine::Log::Info("Waiting for Connection...");
        co_await engine::WaitSeconds(1.0);
    }
    SetRetryClickable(true);
    // Cleared before the continuation and HideView, whose Stop then finds an empty handle instead
    // of this still running coroutine.
    retryRoutine_ = {};
    if (!handle->IsConnectionAvailable) co_return;  // the popup stays; the player may retry
    if (std::function<void()> action = std::exchange(_onNetworkAvailable, {})) action();
    HideView();
}

NetworkErrorView& NetworkErrorView::Template(engine::GameObject& canvas) {
    // The anchors make the popup 80% of the canvas wide and 20% high, centred.
    engine::GameObject& root = PopupBuilder::AnchoredPanel(canvas, "NetworkErrorView", {0.1f, 0.4f},
                                                           {0.9f, 0.6f}, PopupBuilder::kPanelColour);
    UISkin::Panel(*root.GetComponent<engine::Image>());
    NetworkErrorView& view = root.AddComponent<NetworkErrorView>();
    PopupBuilder::AnchoredLabel(root, "Title", "No Internet Connection", {0, 0.5f}, {1, 1}, 30.0f);
    view._retryButton = &PopupBuilder::AnchoredButton(root, "Retry", "Retry", {0.3f, 0.1f}, {0.7f, 0.4f},
                                                      {0.3f, 0.6f, 0.9f, 1});
    root.SetActive(false);
    return view;
}

}  // namespace game
