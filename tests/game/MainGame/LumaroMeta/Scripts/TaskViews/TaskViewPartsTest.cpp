/*
 * Exercises two task widgets on bare game objects whose fields are wired by hand: a bar that turns
 * finished tasks into text and a fill fraction, and an effect that flies an icon for task indexes
 * it has not met. The flight case runs on time stepped with Advance. Its steps build on each
 * other, since the indexes remembered so far decide what counts as new next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/NewTaskFxHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/TaskSegmentBar.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class TaskViewPartsTest : public EngineWorldTest {
protected:
    // Builds a bar holding the two references these tests read, the fill and the text. The fill's
    // total width is set to 300 by hand, the same as the bar's own width.
    TaskSegmentBar& Bar() {
        engine::GameObject& object = engine::GameObject::Create("Bar");
        object.AddComponent<engine::RectTransform>().SetSizeDelta({300.0f, 20.0f});
        TaskSegmentBar& bar = object.AddComponent<TaskSegmentBar>();
        engine::GameObject& fill = engine::GameObject::Create("Fill", &object);
        UIPerfectFill& perfect = fill.AddComponent<UIPerfectFill>();
        perfect._rectTransform = &fill.AddComponent<engine::RectTransform>();
        perfect.totalWidth = 300.0f;
        bar.fillBar = &perfect;
        bar.progressText = &engine::GameObject::Create("Text", &object).AddComponent<engine::Text>();
        return bar;
    }
    // The index alone is set, because that is what the effect remembers a task by.
    static std::shared_ptr<TaskDataSO> Task(int index) {
        auto task = std::make_shared<TaskDataSO>();
        task->taskLevel.taskIndex = index;
        return task;
    }
};

TEST_F(TaskViewPartsTest, TheBarReadsDoneOverTotalAndIsEmptyBeforeAnySegment) {
    TaskSegmentBar& bar = Bar();
    bar.UpdateSegmentCompletionState(0);  // no scenario's segments yet: no division by zero
    EXPECT_EQ(bar.progressText.Get()->text(), "0 / 0");
    EXPECT_FLOAT_EQ(bar.fillBar.Get()->FillValue(), 0.0f);

    bar.Initialize({{3, ENVIRONMENT_TYPE::ROOM, {}}, {5, ENVIRONMENT_TYPE::SALON, {}}});
    // A second call must replace the segments, not add to them: 3 + 5 stays 8, where adding up
    // would make the text below "2 / 16".
    bar.Initialize({{3, ENVIRONMENT_TYPE::ROOM, {}}, {5, ENVIRONMENT_TYPE::SALON, {}}});  // loaded again
    bar.UpdateSegmentCompletionState(2);
    EXPECT_EQ(bar.progressText.Get()->text(), "2 / 8");
    // 2 of 8 tasks is a quarter of the width.
    EXPECT_FLOAT_EQ(bar.fillBar.Get()->FillValue(), 0.25f);
    bar.UpdateSegmentCompletionState(8);
    EXPECT_EQ(bar.progressText.Get()->text(), "8 / 8");
    EXPECT_FLOAT_EQ(bar.fillBar.Get()->FillValue(), 1.0f);
}

TEST_F(TaskViewPartsTest, NewTaskIconsFlyOncePerTaskAndADisableSendsTheIconBack) {
    engine::GameObject& root = engine::GameObject::Create("Fx");
    NewTaskFxHandler& fx = root.AddComponent<NewTaskFxHandler>();
    EXPECT_EQ(NewTaskFxHandler::Instance(), &fx);
    // The points differ only in x (0, 10 and 20), so the icon's x alone tells which stretch of the
    // flight it is on.
    auto point = [&](const char* name, float x) {
        engine::GameObject& object = engine::GameObject::Create(name, &root);
        object.transform().SetPosition({x, 0.0f, 0.0f});
        return &object;
    };
    fx.startPosition = point("Start", 0.0f);
    fx.midPosition = point("Mid", 10.0f);
    fx.endPosition = point("End", 20.0f);
    engine::GameObject& icon = engine::GameObject::Create("Icon", &root);
    fx.newTaskTransform = &icon;

    // Both indexes are new, so two flights are due, one after the other.
    fx.AddTaskFx({Task(1), Task(2)});
    ASSERT_TRUE(fx.IsFlying());
    EXPECT_TRUE(icon.activeSelf());
    fx.AddTaskFx({Task(1), Task(3)});  // during a flight: 3 is remembered, not flown
    EXPECT_EQ(fx.oldTasksIndexes, (std::vector<int>{1, 2, 3}));
    // Added up, the checks fall at 0.3, 0.9, 1.1 and 3.6 seconds: arrived at the middle, still
    // there, leaving, and both flights over.
    Advance(0.3);
    EXPECT_FLOAT_EQ(icon.transform().position().x, 10.0f);
    Advance(0.6);
    EXPECT_FLOAT_EQ(icon.transform().position().x, 10.0f);  // resting in the middle
    Advance(0.2);                                           // shrinking on the way out
    // The scale and position are only bounded here, so the check does not depend on the exact
    // easing curve.
    EXPECT_GT(icon.transform().localScale().x, 0.0f);
    EXPECT_LT(icon.transform().localScale().x, 1.0f);
    EXPECT_GT(icon.transform().position().x, 10.0f);
    Advance(2.5);  // and the second picture after it
    EXPECT_FALSE(fx.IsFlying());
    EXPECT_FALSE(icon.activeSelf());  // unseen between flights

    fx.AddTaskFx({Task(4)});
    // At 0.4 seconds the icon rests at x = 10, so the disable has a real displacement to undo.
    Advance(0.4);
    root.SetActive(false);
    EXPECT_FALSE(fx.IsFlying());
    EXPECT_FLOAT_EQ(icon.transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1.0f);
    EXPECT_FALSE(icon.activeSelf());  // a stopped flight leaves no picture standing on the home

    // A newly loaded scenario's first tasks are known, not new; they replace the old scenario's.
    root.SetActive(true);
    fx.SetKnownTasks({Task(1), Task(7)});
    fx.AddTaskFx({Task(1), Task(7)});
    EXPECT_FALSE(fx.IsFlying());
    // Index 2 flew earlier, but SetKnownTasks replaced the old list with 1 and 7, so it is new
    // again, while 7 is skipped.
    fx.AddTaskFx({Task(7), Task(2)});
    EXPECT_TRUE(fx.IsFlying());
    EXPECT_EQ(fx.oldTasksIndexes, (std::vector<int>{1, 7, 2}));
}

}  // namespace
}  // namespace game
