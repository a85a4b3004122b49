#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/world/Camera.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportFloaterItem.h"

namespace game {

/// Keeps the world task buttons inside the visible part of the scrolled
/// story view; works only on frames the camera has moved, and on the first
/// frame after it is given its items (so a button beyond the edge is pulled
/// in before the player has scrolled).
class ViewportFloater final : public engine::Behaviour {
public:
    std::vector<engine::Weak<ViewportFloaterItem>> items;
    float boundOffsetZ = 30.0f;
    engine::Weak<engine::Camera> targetCamera;
    engine::Vector3 screenBottomLeft;
    engine::Vector3 screenTopRight;
    engine::Vector3 lastCameraPosition;

    void Init(engine::Camera& camera);
    void SetFloaterItems(const std::vector<engine::Weak<ViewportFloaterItem>>& floaterItems);
    void ClearFloaterItems() { items.clear(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ViewportFloater>(*this);
    }

protected:
    void Update() override;

private:
    bool itemsChanged_ = false;

    void InitializeItems();
};

}  // namespace game
