/*
 * Builds the edit strip and passes the action for leaving on to its cancel button. The view keeps
 * only a weak handle to that button: SetOnBackButton hands the action over, and a click reaches it
 * through the listener that Template adds.
 */
#include "game/MainGame/LumaroMeta/Scripts/EditMode/EditButtonsControllerView.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {

void EditButtonsControllerView::SetOnBackButton(std::function<void()> action) {
    // Without a cancel button the action is dropped.
    if (CancelButton* cancel = _cancelButton.Get()) cancel->SetOnCancel(std::move(action));
}

EditButtonsControllerView& EditButtonsControllerView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = engine::GameObject::Create("EditButtonsControllerView", &canvas);
    root.SetActive(false);
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    // The anchors span the parent's full width, so the width is relative and the height absolute:
    // under a parent 540 wide the strip is 510 wide, 15 free on each side, and 170 high.
    rect.SetSizeDelta({-30.0f, 170.0f});
    rect.SetAnchoredPosition({0.0f, 20.0f});
    UISkin::Panel(root.AddComponent<engine::Image>());
    EditButtonsControllerView& view = root.AddComponent<EditButtonsControllerView>();
    PopupBuilder::Label(root, "Title", "Edit mode", {0.0f, 55.0f}, {440.0f, 40.0f}, 30.0f).bold = true;
    PopupBuilder::Label(root, "Hint", kHint, {0.0f, 18.0f}, {480.0f, 30.0f}, 21.0f);
    engine::Button& button = PopupBuilder::LabelledButton(root, "CancelButton", "Done", {0.0f, -45.0f},
                                                          {200.0f, 64.0f}, PopupBuilder::kButtonColour, {});
    // The component sits on the button's own object, which exists only once LabelledButton
    // returns; that is why the click action above is empty and the listener is added here.
    CancelButton& cancel = button.gameObject().AddComponent<CancelButton>();
    engine::Weak<CancelButton> weak(&cancel);
    button.onClick.AddListener(&cancel, [weak] {
        if (CancelButton* target = weak.Get()) target->OnCancelButtonClick();
    });
    view._cancelButton = &cancel;
    return view;
}

}  // namespace game
