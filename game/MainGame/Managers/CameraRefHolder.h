#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Holds the two cameras for the code that converts screen points or blurs a
/// view: the board's camera and the story home's camera. One per start-up
/// scene; set by the scene builder; ready as soon as it wakes.
class CameraRefHolder final : public Manager<CameraRefHolder> {
public:
    engine::Weak<engine::GameObject> GameplayCamera;  // the object of the camera over the board
    engine::Weak<engine::GameObject> MetaCamera;      // the object of the story home's camera

protected:
    void Awake() override;
};

}  // namespace game
