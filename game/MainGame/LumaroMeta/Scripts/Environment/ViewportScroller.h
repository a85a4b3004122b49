#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/world/Camera.h"

namespace game {

/// Lets the player drag the story view sideways, on screens too narrow for
/// the whole room: the view follows the finger, glides on after a release
/// and eases back from its soft edges, never past the hard limits. Popups
/// and running tasks block it through a shared count of blockers.
class ViewportScroller final : public engine::Behaviour {
public:
    static constexpr float DECELERATION_RATE = 0.06f;
    static constexpr float SOFT_AREA = 0.5f;

    static inline engine::Weak<ViewportScroller> Instance;  // the last scroller that woke
    static inline bool isIntractable = true;                // no blocker registered
    static inline int overlayCount = 0;                     // blockers; never below 0

    engine::Weak<engine::Camera> myCamera;
    engine::Weak<engine::GameObject> minPoint;  // left end of the scrollable world
    engine::Weak<engine::GameObject> maxPoint;  // right end
    float camDistance = 10.0f;                  // depth of the pointer's world points
    engine::Vector3 defaultCamPos;
    engine::Vector2 minMaxX;      // hard limits of the camera's x
    engine::Vector2 minMaxSoftX;  // soft limits of the camera's x
    engine::Vector3 lastMousePosition;
    engine::Vector3 mousePosition;
    float deceleration = 0.0f;  // glide speed, world units per frame
    bool initialMovement = false;

    /// true removes a blocker, false adds one. A removal with none left is
    /// logged and ignored, so one stray call cannot block scrolling for good.
    static void SetIntractable(bool intractable);
    static void ActivateScrolling() { SetIntractable(true); }
    static void DeactivateScrolling() { SetIntractable(false); }

    void Init(engine::Camera& camera);
    void ResetCameraPosition();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ViewportScroller>(*this);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    float DragDistance(engine::Camera& camera);
    engine::Routine EndInitialMovement();
};

}  // namespace game
