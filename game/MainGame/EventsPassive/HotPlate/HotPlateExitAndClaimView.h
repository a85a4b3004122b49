#pragma once
#include <memory>

#include "game/MainGame/EventsPassive/HotPlate/HotPlateOverlayView.h"

namespace game {

/// Asked from the plate view's claim-and-exit button: the rewards collected
/// so far and the round bar; Claim pays them (once) and ends the game with
/// "Rewards", Continue goes back to the plates. A plain view of GameplayUIManager.
class HotPlateExitAndClaimView final : public HotPlateOverlayView {
public:
    void OnContinueButtonClick();
    void OnClaimButtonClick();

    static HotPlateExitAndClaimView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HotPlateExitAndClaimView>(*this);
    }
};

}  // namespace game
