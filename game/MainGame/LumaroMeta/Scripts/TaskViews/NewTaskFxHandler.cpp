/*
 * Animates the pictures of newly arrived tasks, one after another, from a start point to a middle
 * point and on into a target. Task indexes already seen are remembered, so passing the full
 * pending list repeatedly flies just the newcomers; a loading scenario can replace that memory. A
 * single icon is reused for all pictures, so one flight runs at a time, guarded by a flag. The
 * flight is a coroutine, and disabling the object stops it and puts the icon away.
 */
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/NewTaskFxHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {
namespace {

// A missing object counts as the origin, so a flight goes on even if an end point is destroyed.
engine::Vector3 PositionOf(const engine::Weak<engine::GameObject>& object) {
    engine::GameObject* target = object.Get();
    return target == nullptr ? engine::Vector3{} : target->transform().position();
}

// Does not limit t itself; the callers clamp it to 0 to 1 so that the icon cannot overshoot.
engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void NewTaskFxHandler::AddTaskFx(const std::vector<std::shared_ptr<TaskDataSO>>& tasks) {
    std::vector<engine::SpritePtr> pictures;
    for (const std::shared_ptr<TaskDataSO>& task : tasks) {
        if (task == nullptr) continue;
        // Recorded as soon as it is seen, so a task listed twice in one call yields one picture.
        if (std::find(oldTasksIndexes.begin(), oldTasksIndexes.end(), task->TaskIndex()) !=
            oldTasksIndexes.end())
            continue;
        oldTasksIndexes.push_back(task->TaskIndex());
        pictures.push_back(task->taskProgressionViewSprite);
    }
    if (pictures.empty() || flying_) return;
    // Raised before the coroutine starts, since Fly lowers it at its own end.
    flying_ = true;
    routine = StartCoroutine(Fly(std::move(pictures)));
}

// Replaces the memory instead of adding to it: indexes from before are forgotten.
void NewTaskFxHandler::SetKnownTasks(const std::vector<std::shared_ptr<TaskDataSO>>& tasks) {
    oldTasksIndexes.clear();
    for (const std::shared_ptr<TaskDataSO>& task : tasks)
        if (task != nullptr) oldTasksIndexes.push_back(task->TaskIndex());
}

// The pictures are taken by value so that they live in the coroutine across its waits; a reference
// to the caller's list would dangle after the first one.
engine::Routine NewTaskFxHandler::Fly(std::vector<engine::SpritePtr> pictures) {
    for (const engine::SpritePtr& picture : pictures) {
        engine::GameObject* icon = newTaskTransform.Get();
        if (icon == nullptr) co_return;
        if (engine::Image* image = taskImage.Get()) image->SetSprite(picture);
        // The previous picture ended shrunk to nothing, so the scale is restored before the icon
        // is shown again.
        icon->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        icon->SetActive(true);
        // At 0.02 seconds a frame t grows by 0.08, so the leg ends on the 13th step, where 1.04 is
        // clamped to 1. The icon and both points are looked up again each frame, as they may move
        // or vanish during a wait.
        for (float t = 0.0f; t < 1.0f;) {
            t += kSpeed * engine::Time::DeltaTime();
            if (engine::GameObject* moving = newTaskTransform.Get())
                moving->transform().SetPosition(
                    Lerp(PositionOf(startPosition), PositionOf(midPosition), std::clamp(t, 0.0f, 1.0f)));
            co_await engine::NextFrame();
        }
        engine::WaitSeconds rest(kRestSeconds);
        co_await rest;
        // Shrinks and moves by the same step: at 0.5 the icon is half size and halfway to the
        // target. With the rest, one picture takes about 1.15 seconds.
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
    ResetIcon();
}

// A stopped coroutine never reaches its own closing lines, so the flag and the icon are reset
// here. Otherwise later flights would be refused.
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
    // Back at the start the icon waits unseen: a stopped flight leaves no picture standing.
    icon->SetActive(false);
}

NewTaskFxHandler& NewTaskFxHandler::Template(engine::GameObject& canvas, engine::GameObject& target) {
    engine::GameObject& root = engine::GameObject::Create("NewTaskFx", &canvas);
    root.AddComponent<engine::RectTransform>().SetStretch();
    NewTaskFxHandler& handler = root.AddComponent<NewTaskFxHandler>();
    // Invisible marker objects: Fly reads their positions, so moving a marker changes the path.
    // From -60 to 60 the icon rises by 120.
    auto point = [&root](const char* name, engine::Vector2 position) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create(name, &root);
        object.AddComponent<engine::RectTransform>().SetAnchoredPosition(position);
        return object;
    };
    handler.startPosition = &point("Start", {0.0f, -60.0f});
    handler.midPosition = &point("Mid", {0.0f, 60.0f});
    // The target belongs to the caller and is held weakly.
    handler.endPosition = &target;
    // The task's picture on a round badge, so it reads as news over the room and not as part of it.
    engine::GameObject& icon = engine::GameObject::Create("Icon", &root);
    engine::RectTransform& rect = icon.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({120.0f, 120.0f});
    // Same place as the start marker, where ResetIcon also returns it.
    rect.SetAnchoredPosition({0.0f, -60.0f});
    engine::Image& badge = icon.AddComponent<engine::Image>();
    badge.color = engine::Color(1.0f, 0.96f, 0.85f, 1.0f);
    badge.raycastTarget = false;
    UISkin::Badge(badge);
    engine::GameObject& picture = engine::GameObject::Create("Picture", &icon);
    engine::RectTransform& pictureRect = picture.AddComponent<engine::RectTransform>();
    // 92 inside a 120 badge leaves a rim of 14 on each side.
    pictureRect.SetSizeDelta({92.0f, 92.0f});
    engine::Image& image = picture.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    icon.SetActive(false);
    handler.newTaskTransform = &icon;
    handler.taskImage = &image;
    return handler;
}

}  // namespace game
