#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/TaskSegment.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/TaskSegmentSpriteData.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskSegmentData.h"

namespace game {

class UIPerfectFill;

/// The task popup's progress bar over the scenario's tasks: a fill of the
/// done tasks and "<done> / <total>". The segments of the loaded scenario
/// set the total; the fields of single segments are the content's look.
class TaskSegmentBar final : public engine::Behaviour {
public:
    engine::Weak<engine::LayoutGroup> layoutGroup;  // may be empty
    engine::Weak<TaskSegment> taskSegment;          // the segment template; may be empty
    engine::Weak<engine::RectTransform> segmentParentRect;
    std::vector<TaskSegmentSpriteData> taskSegmentSpriteDataList;
    std::vector<engine::Weak<TaskSegment>> taskSegmentList;
    float animationTime = 0.3f;
    engine::AnimationCurve fillAnimationCurve;
    engine::Weak<UIPerfectFill> fillBar;
    engine::SpritePtr segmentBase;
    engine::SpritePtr segmentBaseEdge;
    engine::Color inProgressColor;
    engine::Color completedColor;
    engine::Weak<engine::Text> progressText;
    std::vector<TaskSegmentData> taskSegmentDataList;
    int totalTasks = 0;

    void Initialize(const std::vector<TaskSegmentData>& segments);
    void SetActive(bool flag);
    /// Shows the player's done tasks of the scenario in front.
    void UpdateProgressState();
    /// Fills to done / total; before any segment exists the bar is empty and reads "0 / 0".
    void UpdateSegmentCompletionState(int done);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TaskSegmentBar>(*this);
    }
};

}  // namespace game
