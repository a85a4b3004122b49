/*
 * Carries one action from SetView to the button press: SetView stores it and asks for a turn, the
 * queue's response shows the view, and the press runs the action and hides the view. Template
 * builds the popup and wires its button.
 */
#include "game/MainGame/LumaroMeta/Scripts/DownloadCompleteView.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void DownloadCompleteView::SetView(std::function<void()> action) {
    // Only one action is held, so a second SetView before the press replaces the first one's.
    onClickAction = std::move(action);
    ShowViewInQueue();
}

void DownloadCompleteView::OnOpenResponseReceived() {
    BaseView::ShowView();
}

void DownloadCompleteView::OnButtonClick() {
    // Taken first: the action may open this popup again with a new one.
    std::function<void()> action = std::move(onClickAction);
    // A moved-from std::function has no specified content, so it is emptied explicitly; a further
    // press then finds nothing to run.
    onClickAction = nullptr;
    if (action) action();
    HideView();
}

DownloadCompleteView& DownloadCompleteView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("DownloadCompleteView", canvas);
    DownloadCompleteView& view = root.AddComponent<DownloadCompleteView>();
    PopupBuilder::Animate(root, view);
    // The button's callback holds a weak handle, so a press after the view is gone does nothing.
    engine::Weak<DownloadCompleteView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 320.0f});
    PopupBuilder::Label(panel, "Title", kTitle, {0.0f, 100.0f}, {400.0f, 60.0f}, 36.0f).bold = true;
    PopupBuilder::Label(panel, "Info", kInfo, {0.0f, 15.0f}, {420.0f, 90.0f}, 26.0f);
    PopupBuilder::LabelledButton(panel, "Button", kButton, {0.0f, -95.0f}, {240.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (DownloadCompleteView* target = weak.Get()) target->OnButtonClick();
                                 });
    return view;
}

}  // namespace game
