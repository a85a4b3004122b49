#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"

#include "engine/ui/Text.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void TaskView::OnOpenResponseReceived() {
    ShowView();
}

void TaskView::OnBackClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    HideView();
}

engine::GameObject* TaskView::TaskButtonTransform() const {
    TaskViewSlot* slot = taskViewSlot.Get();
    return slot == nullptr ? nullptr : slot->taskCompleteButton.Get();
}

TaskView& TaskView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("TaskView", canvas);
    TaskView& view = root.AddComponent<TaskView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<TaskView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 300.0f});
    PopupBuilder::Label(panel, "Title", kTitle, {0.0f, 90.0f}, {420.0f, 60.0f}, 36.0f).bold = true;
    PopupBuilder::Label(panel, "Info", kComingSoon, {0.0f, 20.0f}, {420.0f, 60.0f}, 26.0f);
    PopupBuilder::LabelledButton(panel, "CloseButton", "OK", {0.0f, -80.0f}, {200.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (TaskView* target = weak.Get()) target->OnBackClick();
                                 });
    return view;
}

}  // namespace game
