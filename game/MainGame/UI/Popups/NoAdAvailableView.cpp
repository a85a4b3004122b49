/*
 * Puts up a short notice by way of the popup queue. Asking for the view only queues it; the panel
 * appears when the queue calls back OnOpenResponseReceived, and both buttons end in the same hide.
 * Template builds the object tree and hands each button a weak link to the view.
 */
#include "game/MainGame/UI/Popups/NoAdAvailableView.h"

#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void NoAdAvailableView::ShowView() {
    ShowViewInQueue();
}

void NoAdAvailableView::OnOpenResponseReceived() {
    // The qualified call matters: a plain ShowView() would reach the override above and queue the
    // popup again instead of showing it.
    BaseView::ShowView();
}

void NoAdAvailableView::OnCloseClick() {
    HideView();
}

void NoAdAvailableView::OnOkClick() {
    HideView();
}

NoAdAvailableView& NoAdAvailableView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("NoAdAvailableView", canvas);
    NoAdAvailableView& view = root.AddComponent<NoAdAvailableView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<NoAdAvailableView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 340.0f});
    PopupBuilder::Label(panel, "Title", kTitle, {0.0f, 110.0f}, {380.0f, 60.0f}, 36.0f).bold = true;
    PopupBuilder::Label(panel, "Info", kInfo, {0.0f, 20.0f}, {420.0f, 100.0f}, 26.0f);
    // The 56-wide button at (195, 135) reaches 223 and 163, so it stays 7 inside the panel's right
    // and top edges (230 and 170).
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {195.0f, 135.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (NoAdAvailableView* target = weak.Get()) target->OnCloseClick();
                                 });
    PopupBuilder::LabelledButton(panel, "OkButton", "OK", {0.0f, -100.0f}, {220.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (NoAdAvailableView* target = weak.Get()) target->OnOkClick();
                                 });
    return view;
}

}  // namespace game
