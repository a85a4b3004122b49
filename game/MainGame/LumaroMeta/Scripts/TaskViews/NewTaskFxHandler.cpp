#include "game/MainGame/LumaroMeta/Scripts/TaskViews/NewTaskFxHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"

namespace game {
namespace {

engine::Vector3 PositionOf(const engine::Weak<engine::GameObject>& object) {
    engine::GameObject* target = object.Get();
    return target == nullptr ? engine::Vector3{} : target->transform().position();
}

engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void NewTaskFxHandler::AddTaskFx(const std::vector<std::shared_ptr<TaskDataSO>>& tasks) {
    std::vector<engine::SpritePtr> pictures;
    for (const std::shared_ptr<TaskDataSO>& task : tasks) {
        if (task == nullptr) continue;
        if (std::find(oldTasksIndexes.begin(), oldTasksIndexes.end(), task->TaskIndex()) !=
            oldTasksIndexes.end())
            continue;
        oldTasksIndexes.push_back(task->TaskIndex());
        pictures.push_back(task->taskProgressionViewSprite);
    }
    if (pictures.empty() || flying_) return;
    flying_ = true;
    routine = StartCoroutine(Fly(std::move(pictures)));
}

engine::Routine NewTaskFxHandler::Fly(std::vector<engine::SpritePtr> pictures) {
    for (const engine::SpritePtr& picture : pictures) {
        engine::GameObject* icon = newTaskTransform.Get();
        if (icon == nullptr) co_return;
        if (engine::Image* image = taskImage.Get()) image->SetSprite(picture);
        icon->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        for (float t = 0.0f; t < 1.0f;) {
            t += kSpeed * engine::Time::DeltaTime();
            if (engine::GameObject* moving = newTaskTransform.Get())
                moving->transform().SetPosition(
                    Lerp(PositionOf(startPosition), PositionOf(midPosition), std::clamp(t, 0.0f, 1.0f)));
            co_await engine::NextFrame();
        }
        engine::WaitSeconds rest(kRestSeconds);
        co_await rest;
        for (float t = 0.0f; t < 1.0f;) {
            t += kSpeed * engine::Time::DeltaTime();
            const float step = std::clamp(t, 0.0f, 1.0f);
            if (engine::GameObject* moving = newTaskTransform.Get()) {
                moving->transform().SetLocalScale({1.0f - step, 1.0f - step, 1.0f});
                moving->transform().SetPosition(Lerp(PositionOf(midPosition), PositionOf(endPosition), step));
            }
            co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
    }
    flying_ = false;
}

void NewTaskFxHandler::OnDisable() {
    if (!flying_) return;
    flying_ = false;
    routine.Stop();
    ResetIcon();
}

void NewTaskFxHandler::ResetIcon() {
    engine::GameObject* icon = newTaskTransform.Get();
    if (icon == nullptr) return;
    icon->transform().SetPosition(PositionOf(startPosition));
    icon->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace game
