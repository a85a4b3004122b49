/*
 * Collects what the running events add to a served order and books it into the wallet. ForServe
 * only asks and changes no balance here, so a card can show the rewards before Pay is called with
 * such a list.
 */
#include "game/MainGame/Systems/Orders/OrderEventRewards.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

std::vector<RewardData> OrderEventRewards::ForServe() {
    std::vector<RewardData> rewards;
    if (DogRescueEventHandler* dogs = DogRescueEventHandler::Instance()) {
        std::optional<RewardData> reward = dogs->OrderServeReward();
        // A missing or zero reward is left out, so the list holds positive quantities only. Dog
        // Rescue comes before Halloween when both pay.
        if (reward.has_value() && reward->quantity > 0 && GameManager::IsCoreGameplayActive())
            rewards.push_back(*reward);
    }
    if (HalloweenManager* halloween = HalloweenManager::Instance()) {
        RewardData token;
        if (halloween->TryGetOrderServeReward(token) && token.quantity > 0) rewards.push_back(token);
    }
    return rewards;
}

void OrderEventRewards::Pay(const std::vector<RewardData>& rewards) {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr || rewards.empty()) return;
    for (const RewardData& reward : rewards) {
        // The try stands inside the loop so that one unknown id costs only its own reward; the
        // ones after it are still paid.
        try {
            wallet->AddRewardValue(reward, false);
        } catch (const std::out_of_range&) {
            engine::Log::Error("Order event reward skipped: the wallet keeps no " + reward.Id());
        }
    }
    // Refreshed once after all the payments, and not at all when there was nothing to pay.
    if (CharacterGiftView* gift = CoreUIManager::GetView<CharacterGiftView>()) gift->SetView();
}

}  // namespace game
