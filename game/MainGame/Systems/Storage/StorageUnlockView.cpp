/*
 * Builds the storage announcement and opens it in turn with other popups. ShowView only asks the
 * queue for a place; the actual opening happens in OnOpenResponseReceived, and the button hides
 * the popup again.
 */
#include "game/MainGame/Systems/Storage/StorageUnlockView.h"

#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UIManagement/QueueHandler.h"

namespace game {

void StorageUnlockView::ShowView() {
    // Without a popup queue (a board built on its own) the popup opens at once.
    if (QueueHandler::Instance() == nullptr) {
        OnOpenResponseReceived();
        return;
    }
    ShowViewInQueue();
}

void StorageUnlockView::OnOpenResponseReceived() {
    // The base version is named explicitly because the override in this class would ask for
    // opening again, and without a queue the two methods would call each other endlessly.
    BaseView::ShowView();
}

void StorageUnlockView::OnTapButtonClick() {
    HideView();
}

StorageUnlockView& StorageUnlockView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("StorageUnlockView", canvas);
    StorageUnlockView& view = root.AddComponent<StorageUnlockView>();
    // Comes after the component is added, since the animation is set up with the view as well as
    // its root.
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 360.0f});
    PopupBuilder::Label(panel, "Title", "Storage unlocked!", {0.0f, 130.0f}, {400.0f, 60.0f}, 36.0f).bold =
        true;
    PopupBuilder::Label(panel, "Message", "Drop items on the storage box\nto keep them for later.",
                        {0.0f, 30.0f}, {420.0f, 110.0f}, 26.0f);
    // The button's handler keeps only a weak reference, so a tap does nothing once the view is
    // gone.
    engine::Weak<StorageUnlockView> weak(&view);
    PopupBuilder::LabelledButton(panel, "TapButton", "Got it", {0.0f, -115.0f}, {200.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (StorageUnlockView* target = weak.Get()) target->OnTapButtonClick();
                                 });
    return view;
}

}  // namespace game
