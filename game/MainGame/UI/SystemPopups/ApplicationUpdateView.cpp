/*
 * Asks the player to update and holds the continuation to run if they choose later. SetView stores
 * the flag and the continuation before queueing, because the flag is read when the queue answers,
 * possibly much later. The buttons are bound while the view is enabled and released when it is
 * disabled. The back key takes the same route as the later button, so both obey the flag.
 */
#include "game/MainGame/UI/SystemPopups/ApplicationUpdateView.h"

#include <utility>

#include "engine/core/Application.h"
#include "game/MainGame/Constants/Constants.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void ApplicationUpdateView::OnEnable() {
    engine::Weak<ApplicationUpdateView> weak(this);
    if (engine::Button* button = _updateNowButton.Get()) {
        nowClick_ = button->onClick.Add([weak] {
            if (ApplicationUpdateView* view = weak.Get()) view->OnUpdateNowClick();
        });
    }
    if (engine::Button* button = _updateLaterButton.Get()) {
        laterClick_ = button->onClick.Add([weak] {
            if (ApplicationUpdateView* view = weak.Get()) view->OnUpdateLaterClick();
        });
    }
}

void ApplicationUpdateView::OnDisable() {
    nowClick_ = engine::Subscription();
    laterClick_ = engine::Subscription();
}

void ApplicationUpdateView::SetView(bool canUpdateLater, std::function<void()> updateAction) {
    _canUpdateLater = canUpdateLater;
    _updateAction = std::move(updateAction);
    ShowViewInQueue();
}

void ApplicationUpdateView::OnOpenResponseReceived() {
    // Set on each opening in both directions, so a prompt that allows waiting gets the button back
    // after a forced one hid it.
    if (engine::GameObject* later = updateLater.Get()) later->SetActive(_canUpdateLater);
    ShowView();
}

void ApplicationUpdateView::OnUpdateNowClick() {
    engine::Application::OpenURL(Constants::STORE_URL());
}

void ApplicationUpdateView::OnUpdateLaterClick() {
    // Repeats the check that hides the button, since this method is public and can be called
    // without a press.
    if (!_canUpdateLater) return;
    HideView();
    // The member is emptied before the call, so a repeated press finds nothing to run, and a new
    // continuation stored by the action itself is not wiped afterwards.
    if (std::function<void()> action = std::exchange(_updateAction, {})) action();
}

void ApplicationUpdateView::OnBackClick() {
    // A forced update keeps the prompt: the back key does nothing.
    if (_canUpdateLater) OnUpdateLaterClick();
}

ApplicationUpdateView& ApplicationUpdateView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("ApplicationUpdateView", canvas);
    ApplicationUpdateView& view = root.AddComponent<ApplicationUpdateView>();
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 300.0f});
    PopupBuilder::Label(panel, "Title", "A new version is available", {0.0f, 70.0f}, {420.0f, 80.0f}, 30.0f);
    // Both buttons get empty actions, because OnEnable attaches the handlers.
    view._updateNowButton = &PopupBuilder::LabelledButton(panel, "UpdateNow", "Update", {-105.0f, -70.0f},
                                                          {180.0f, 80.0f}, PopupBuilder::kButtonColour, {});
    engine::Button& later =
        PopupBuilder::LabelledButton(panel, "UpdateLater", "Later", {105.0f, -70.0f}, {180.0f, 80.0f},
                                     PopupBuilder::kQuietButtonColour, {});
    view._updateLaterButton = &later;
    view.updateLater = &later.gameObject();
    return view;
}

}  // namespace game
