#pragma once
#include "engine/core/Behaviour.h"
#include "game/MainGame/Gameplay/Items/IPointerDown.h"

namespace game {

/// The cloud cover of a locked cell. A tap explains which scenario opens
/// its area. Placed by the board template; destroyed when its area opens.
class CellUnlockFeature final : public engine::Behaviour, public IPointerDown {
public:
    int areaId = 0;

    void OnPointerDown() override;  // the toast "Complete scenario {areaId} To Unlock this Area"
    void UnlockCell();              // the cloud-out, then DestroyUnlockFeature
    void DestroyUnlockFeature();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CellUnlockFeature>(*this);
    }
};

}  // namespace game
