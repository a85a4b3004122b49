/*
 * Fills a fixed set of reward entries, lines the bubble up with the tapped target and grows it,
 * then shrinks it before the panel is hidden. The panel is activated before the bubble's animation
 * starts, and deactivated only once the reverse one ends.
 */
#include "game/MainGame/EventsPassive/Halloween/RewardInfoPanel.h"

#include "engine/core/GameObject.h"

namespace game {

void RewardInfoPanel::ShowInformation(const std::vector<RewardData>& rewards,
                                      const engine::Transform& target) {
    // Entries pair with rewards by index: with 2 rewards and 4 entries, 0 and 1 are filled and 2
    // and 3 hidden. Rewards beyond the last entry are not shown.
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        RewardItemView* entry = rewardItems[i].Get();
        if (entry == nullptr) continue;
        if (i < rewards.size()) {
            entry->SetReward(rewards[i], true);
        } else {
            entry->HideView();
        }
    }
    gameObject().SetActive(true);
    if (CoreGame::ScaleWithCurve* bubble = scaleWithCurve.Get()) {
        engine::Vector3 at = target.position();
        engine::Transform& moved = bubble->transform();
        at.y = moved.position().y;  // beside the box's column, at the bubble's own height
        moved.SetPosition(at);
        bubble->StartAnimation({});
    }
}

void RewardInfoPanel::OnBackClick() {
    CoreGame::ScaleWithCurve* bubble = scaleWithCurve.Get();
    // With no bubble on screen there is no shrinking to wait for, so the panel hides at once.
    if (bubble == nullptr || !bubble->gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    bubble->StartReverseAnimation([weak = engine::Weak<RewardInfoPanel>(this)] {
        if (RewardInfoPanel* panel = weak.Get()) panel->gameObject().SetActive(false);
    });
}

}  // namespace game
