#pragma once
#include <functional>
#include <vector>

#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"

namespace game {

/// The level-up popup of the gameplay registry: lists the rewards of the
/// experience level just completed and closes on its claim button. It opens
/// through the popup queue, so level-ups in a row wait for each other. For
/// now it only keeps the rewards; its slots and the reward flights come with
/// the views. Lives as long as the registry's objects.
class XpLevelCompleteView final : public BaseView, public IQueueElement {
public:
    /// Keeps the rewards, registers onHidden (may be empty) and then the
    /// reward flights as one-shot hide callbacks, and queues the popup.
    void SetView(std::vector<RewardData> rewards, std::function<void()> onHidden);
    void OnOpenResponseReceived() override { ShowView(); }
    void OnClaimButtonClick() { HideView(); }

    const std::vector<RewardData>& Rewards() const { return rewards_; }

private:
    void PlayRewardFlights();  // visual only: the wallet was paid before the popup opened

    std::vector<RewardData> rewards_;
};

}  // namespace game
