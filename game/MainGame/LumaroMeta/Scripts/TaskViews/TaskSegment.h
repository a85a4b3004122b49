#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace game {

/// One piece of a segmented progress look: a base and the picture of the
/// segment's first reward. The task bar keeps it for the content; nothing
/// of the bar drives it.
class TaskSegment final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> rewardImage;
    engine::Weak<engine::Image> segmentBase;
    engine::Weak<engine::LayoutElement> layout;

    void InitializeSegment(float minWidth, const std::vector<std::string>& rewardIds);
    void DisableLayoutElements();
    void SetProgressUI(engine::SpritePtr sprite, engine::Color colour);
    void SetDefaultUI();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TaskSegment>(*this); }
};

}  // namespace game
