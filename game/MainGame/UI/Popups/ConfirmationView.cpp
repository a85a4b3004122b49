/*
 * Asks a question through two buttons and hands the answer to the caller's action. SetView fills
 * in the texts, stores the action and opens the popup; confirming takes the action out, closes and
 * then runs it, while cancelling just closes. Template builds the objects and wires both buttons,
 * and must have run before SetView's texts have labels to go to.
 */
#include "game/MainGame/UI/Popups/ConfirmationView.h"

#include <utility>

#include "engine/ui/Button.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

void Write(const engine::Weak<engine::Text>& target, const std::string& text) {
    if (engine::Text* label = target.Get()) label->SetText(text);
}

}  // namespace

void ConfirmationView::SetView(std::function<void()> onConfirm, const std::string& title,
                               const std::string& info, const std::string& confirmText,
                               const std::string& cancelText) {
    Write(_titleText, title);
    Write(_infoText, info);
    Write(_confirmButtonText, confirmText);
    Write(_cancelButtonText, cancelText);
    // Overwrites an action left behind by a cancelled question, since cancelling does not clear
    // it.
    _onConfirm = std::move(onConfirm);
    ShowView();
}

void ConfirmationView::OnConfirmButtonClick() {
    // Closed before the action runs: the action may open this popup again
    // with new texts, which a later close would hide at once.
    std::function<void()> confirm = std::exchange(_onConfirm, nullptr);
    HideView();
    // A second confirm click finds the action already taken out and only hides the view.
    if (confirm) confirm();
}

void ConfirmationView::OnCancelButtonClick() {
    HideView();
}

ConfirmationView& ConfirmationView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("ConfirmationView", canvas);
    ConfirmationView& view = root.AddComponent<ConfirmationView>();
    PopupBuilder::Animate(root, view);
    // The button callbacks hold this weak reference, so a click that arrives after the view is
    // gone does nothing.
    engine::Weak<ConfirmationView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 380.0f});
    engine::Text& title = PopupBuilder::Label(panel, "Title", "", {0.0f, 130.0f}, {420.0f, 60.0f}, 36.0f);
    title.bold = true;
    view._titleText = &title;
    view._infoText = &PopupBuilder::Label(panel, "Info", "", {0.0f, 35.0f}, {420.0f, 120.0f}, 26.0f);
    // Centres at -105 and 105 with a width of 190 leave a gap of 20 between the two buttons and 30
    // to each panel edge.
    engine::Button& confirm = PopupBuilder::LabelledButton(
        panel, "ConfirmButton", "", {-105.0f, -120.0f}, {190.0f, 70.0f}, PopupBuilder::kButtonColour, [weak] {
            if (ConfirmationView* target = weak.Get()) target->OnConfirmButtonClick();
        });
    engine::Button& cancel =
        PopupBuilder::LabelledButton(panel, "CancelButton", "", {105.0f, -120.0f}, {190.0f, 70.0f},
                                     PopupBuilder::kQuietButtonColour, [weak] {
                                         if (ConfirmationView* target = weak.Get())
                                             target->OnCancelButtonClick();
                                     });
    // LabelledButton returns the button, not its label, so the text component is looked up beneath
    // it for SetView to write to.
    view._confirmButtonText = confirm.gameObject().GetComponentInChildren<engine::Text>(true);
    view._cancelButtonText = cancel.gameObject().GetComponentInChildren<engine::Text>(true);
    return view;
}

}  // namespace game
