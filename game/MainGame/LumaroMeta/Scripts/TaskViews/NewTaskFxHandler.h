#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class TaskDataSO;

/// A small flight of new-task icons on the home: each new task's picture
/// pops out to the middle, rests and shrinks away into the task button. Made
/// with the home panel and lives as long as its canvas; the task list starts
/// it when a finished task brings new ones. The last one made is Instance().
class NewTaskFxHandler final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> newTaskTransform;  // the flying icon
    engine::Weak<engine::Image> taskImage;
    engine::Weak<engine::GameObject> startPosition;
    engine::Weak<engine::GameObject> midPosition;
    engine::Weak<engine::GameObject> endPosition;
    std::vector<int> oldTasksIndexes;  // tasks already flown
    engine::RoutineHandle routine;

    static constexpr float kSpeed = 4.0f;  // of t per second: a quarter second a leg
    static constexpr double kRestSeconds = 0.65;

    /// Flies the pictures of the tasks not flown before, unless a flight runs.
    void AddTaskFx(const std::vector<std::shared_ptr<TaskDataSO>>& tasks);
    /// The tasks a scenario offers when it loads: known already, so they never fly.
    void SetKnownTasks(const std::vector<std::shared_ptr<TaskDataSO>>& tasks);

    /// The handler on its own object under canvas, its icon hidden between flights,
    /// flying from the middle of the screen up and into target.
    static NewTaskFxHandler& Template(engine::GameObject& canvas, engine::GameObject& target);
    bool IsFlying() const { return flying_; }

    static NewTaskFxHandler* Instance() { return instance_.Get(); }

    std::unique_ptr<engine::Component> Clone() const override {
        auto copy = std::make_unique<NewTaskFxHandler>(*this);
        copy->routine = {};
        copy->flying_ = false;
        return copy;
    }

protected:
    void Awake() override { instance_ = this; }
    void OnDisable() override;

private:
    engine::Routine Fly(std::vector<engine::SpritePtr> pictures);
    void ResetIcon();

    bool flying_ = false;  // from the start of a flight to its end or the object's disabling
    static inline engine::Weak<NewTaskFxHandler> instance_;
};

}  // namespace game
