#pragma once
#include <functional>

#include "engine/math/Vector.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/ENVIRONMENT_TYPE.h"

namespace game {

class TaskDataSO;

/// What a played task asks of the story world around it: the environment it
/// happens in, the camera, the viewport's scrolling and the character's
/// clips. Each call does nothing when that part of the world is not up, and
/// a call with a callback always calls back once.
class TaskStage final {
public:
    using Callback = std::function<void()>;

    static void SetScrolling(bool on);
    static void UnlockEnvironment(ENVIRONMENT_TYPE environment);  // its tab in the environment bar
    static void SwitchEnvironment(ENVIRONMENT_TYPE environment);
    static void MoveCamera(engine::Vector3 offset);  // a zero offset leaves the camera still
    static void RecenterCamera();
    /// The task's camera offset, and whatever more it takes to show what the
    /// task changes whole above a popup whose top edge stands at popupTop
    /// (screen pixels, y up): the character for her looks, the shown looks of
    /// a room's item. Only the offset when none of it is on show.
    static void FrameAbove(const TaskDataSO& task, float popupTop);
    /// The active character's clip before the task's change; at once for a looping clip or none.
    static void PlayPreTaskClip(const TaskDataSO& task, Callback then);
    static void PlayPostTaskClip(const TaskDataSO& task, Callback then);
    static void PlayDefaultClip();
};

}  // namespace game
