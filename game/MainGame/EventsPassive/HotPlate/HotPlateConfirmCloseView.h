#pragma once
#include <memory>

#include "game/MainGame/EventsPassive/HotPlate/HotPlateOverlayView.h"

namespace game {

/// The give-up confirmation after a fish: what would be lost, with Exit
/// (the game ends unpaid) and Continue (back to the revive choices). A plain
/// view of GameplayUIManager.
class HotPlateConfirmCloseView final : public HotPlateOverlayView {
public:
    void OnExitButtonClick();
    void OnContinueButtonClick();

    static HotPlateConfirmCloseView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HotPlateConfirmCloseView>(*this);
    }
};

}  // namespace game
