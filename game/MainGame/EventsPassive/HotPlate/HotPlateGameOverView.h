#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateOverlayView.h"

namespace game {

/// Shown when the picked plate hides the fish: the rewards at stake, the
/// round bar, and the ways on — a revive for a rewarded ad (while the
/// HotPlate ad cap allows one), a revive for gems (the price rising with
/// each gem revive of the game), or giving up through a confirmation. The
/// top bar stands over it while it is open. A plain view of GameplayUIManager.
class HotPlateGameOverView final : public HotPlateOverlayView {
public:
    static constexpr const char* kAdName = "HotPlate";

    engine::Weak<engine::GameObject> adReviveButtonGO;
    engine::Weak<engine::Text> gemPriceText;

    void ShowView() override;
    void HideView(std::function<void()> onHidden = {}) override;
    void OnAdReviveButtonClick();
    void AdCompleted();
    void OnPlayOnButtonClick();
    void OnGiveUpButtonClick();

    static HotPlateGameOverView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HotPlateGameOverView>(*this);
    }
};

}  // namespace game
