#include "game/MainGame/FX/FxItemFactory.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/UIRewardUpdater.h"

namespace game {

void FxItemFactory::PlayRewardCollectionEffect(const RewardData& reward, engine::Vector3 /*worldStart*/,
                                               std::function<void()> onComplete) {
    DataManager* wallet = DataManager::Instance();
    UIRewardUpdater* counters = UIRewardUpdater::Instance();
    if (wallet != nullptr && counters != nullptr) {
        try {
            counters->RaiseOnRewardChangeAction(reward.Id(), wallet->GetRewardValue(reward.Id()));
        } catch (const std::out_of_range&) {
            // A board item has no counter to land on.
            engine::Log::Info("FxItemFactory: no counter for " + reward.Id());
        }
    }
    if (onComplete) onComplete();
}

}  // namespace game
