#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/world/Camera.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportFloater.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportScroller.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/ENVIRONMENT_TYPE.h"

namespace game {

class LumaroEnvironment;

/// Turns the viewport scroller and floater on in one environment, and only
/// on screens narrower than the room (view width below minCameraWidthInWorld).
class ViewportItemsHandler final : public engine::Behaviour {
public:
    ENVIRONMENT_TYPE environmentToEnableScrollerFloaterIn = ENVIRONMENT_TYPE::ROOM;
    engine::Weak<ViewportFloater> viewPortFloater;
    engine::Weak<ViewportScroller> viewPortScroller;
    float minCameraWidthInWorld = 0.0f;  // world units
    bool scrollerEnabled = false;        // computed once, at Init

    void Init(engine::Camera& camera);
    /// Puts the camera back, then switches the scroller and floater on only in their environment.
    void OnEnvironmentChanged(LumaroEnvironment* environment);
    void SetFloaterItems(const std::vector<engine::Weak<ViewportFloaterItem>>& items);
    void ClearFloaterItems();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ViewportItemsHandler>(*this);
    }
};

}  // namespace game
