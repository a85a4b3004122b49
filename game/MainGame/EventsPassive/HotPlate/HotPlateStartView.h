#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The Hot Plate start panel over the plate view: the grand prize and one
/// way to play, the free game when it waits (else a countdown to it), else
/// a ticket game when the player has the tickets, else a gem game. The top
/// bar stands over it with the gems and notes lit. Closing it closes the
/// plate view too. A plain view of GameplayUIManager for the whole run.
class HotPlateStartView final : public BaseView {
public:
    engine::Weak<engine::GameObject> timerContainer;
    engine::Weak<engine::Text> timerText;
    engine::Weak<engine::GameObject> freeButtonGo, ticketButtonGo, gemButtonGo;
    engine::Weak<engine::Text> ticketPriceText, gemPriceText;
    engine::Weak<RewardItemView> _rewardItemView;  // the grand prize

    void ShowView() override;
    void HideView(std::function<void()> onHidden = {}) override;
    bool IsPopup() const override { return true; }
    void SetView();
    void OnPlayButtonClick();
    void OnTicketPlayButtonClick();
    void OnGemPlayButtonClick();
    void OnCloseButtonClick();
    void ShowGemTopBar();
    static void HideGemTopBar();

    /// "{0}d {1}h", "{0}h {1}m", "{0}m {1}s" or "{0}s", by the largest whole unit left.
    static std::string RemainingText(engine::TimeSpan left);

    /// Builds the panel, inactive, under canvas.
    static HotPlateStartView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HotPlateStartView>(*this);
    }

private:
    engine::Routine TimerRoutine();
    engine::RoutineHandle timer_;
};

}  // namespace game
