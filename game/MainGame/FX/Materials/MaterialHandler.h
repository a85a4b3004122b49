#pragma once
#include "engine/material/Material.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Holds the grey materials for interface images and for sprites, for
/// screens that show something as not yet available. One per game scene.
class MaterialHandler final : public Manager<MaterialHandler> {
public:
    engine::MaterialPtr uiGrayMaterial;
    engine::MaterialPtr spriteGrayMaterial;
};

}  // namespace game
