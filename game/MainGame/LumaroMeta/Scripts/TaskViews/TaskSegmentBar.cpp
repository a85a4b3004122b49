/*
 * Turns the scenario's segments into one total and shows the done tasks against it, as a fill and
 * as text. Initialize has to run before an update, because the total it sums is what the fill is
 * divided by.
 */
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/TaskSegmentBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"

namespace game {

void TaskSegmentBar::Initialize(const std::vector<TaskSegmentData>& segments) {
    if (engine::LayoutGroup* group = layoutGroup.Get()) group->SetEnabled(true);
    taskSegmentDataList = segments;
    // Starts again from zero so that a second Initialize replaces the old total instead of adding
    // to it.
    totalTasks = 0;
    for (const TaskSegmentData& segment : segments)
        totalTasks += segment.noOfTasks;
}

void TaskSegmentBar::SetActive(bool flag) {
    if (gameObject().activeSelf() != flag) gameObject().SetActive(flag);
}

void TaskSegmentBar::UpdateProgressState() {
    TaskHandler* handler = TaskHandler::PlayerTaskHandler();
    UpdateSegmentCompletionState(handler == nullptr ? 0
                                                    : static_cast<int>(handler->GetTaskProgress().size()));
}

void TaskSegmentBar::UpdateSegmentCompletionState(int done) {
    // Segments of 3 and 5 tasks give a total of 8, so 2 done fills 0.25; a total of 0 would
    // otherwise divide by zero.
    const float fill = totalTasks > 0 ? static_cast<float>(done) / static_cast<float>(totalTasks) : 0.0f;
    if (UIPerfectFill* bar = fillBar.Get()) bar->Fill(fill);
    if (engine::Text* text = progressText.Get())
        text->SetText(std::to_string(done) + " / " + std::to_string(totalTasks));
}

}  // namespace game
