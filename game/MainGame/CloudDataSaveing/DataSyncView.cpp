/*
 * Asks for one of two choices and runs the matching callback once. Show stores both callbacks and
 * opens the view; a click takes its own callback out, drops the other, hides the view and then
 * makes the call. Once a choice is made, Show has to be called again before the buttons do more
 * than hide the view.
 */
#include "game/MainGame/CloudDataSaveing/DataSyncView.h"

#include <utility>

#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void DataSyncView::Show(std::function<void()> cloud, std::function<void()> local, bool forced) {
    onCloud = std::move(cloud);
    onLocal = std::move(local);
    isForced = forced;
    ShowView();
}

void DataSyncView::OnCloudClick() {
    Choose(onCloud);
}

void DataSyncView::OnLocalClick() {
    Choose(onLocal);
}

void DataSyncView::Choose(std::function<void()>& action) {
    // Both actions are for one use; hidden first, as the action may open another popup.
    std::function<void()> chosen = std::exchange(action, nullptr);
    // Cleared after the exchange above, since the parameter refers to one of these two members.
    // The callback runs from chosen, so it may call Show again without its new callbacks being
    // lost.
    onCloud = nullptr;
    onLocal = nullptr;
    HideView();
    if (chosen) chosen();
}

DataSyncView& DataSyncView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("DataSyncView", canvas);
    DataSyncView& view = root.AddComponent<DataSyncView>();
    PopupBuilder::Animate(root, view);
    // Captured in place of a plain reference, so a click cannot reach a destroyed view.
    engine::Weak<DataSyncView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {440.0f, 300.0f});
    PopupBuilder::Label(panel, "Title", "Which progress?", {0.0f, 90.0f}, {400.0f, 60.0f}, 36.0f).bold = true;
    PopupBuilder::LabelledButton(panel, "CloudButton", "Cloud", {-100.0f, -60.0f}, {170.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (DataSyncView* target = weak.Get()) target->OnCloudClick();
                                 });
    PopupBuilder::LabelledButton(panel, "LocalButton", "This device", {100.0f, -60.0f}, {170.0f, 70.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (DataSyncView* target = weak.Get()) target->OnLocalClick();
                                 });
    return view;
}

}  // namespace game
