#include "game/MainGame/Progression/XpLevelCompleteView.h"

#include "engine/core/Weak.h"

namespace game {

void XpLevelCompleteView::SetView(std::vector<RewardData> rewards, std::function<void()> onHidden) {
    rewards_ = std::move(rewards);
    if (onHidden) RegisterOnHideComplete(std::move(onHidden));
    RegisterOnHideComplete([weak = engine::Weak<XpLevelCompleteView>(this)] {
        if (XpLevelCompleteView* view = weak.Get()) view->PlayRewardFlights();
    });
    ShowViewInQueue();
}

void XpLevelCompleteView::PlayRewardFlights() {
    // The flights from the slots to the top bar come with the reward views.
}

}  // namespace game
