#include "game/MainGame/FX/FxItemFactory.h"

namespace game {

void FxItemFactory::PlayRewardCollectionEffect(const RewardData&, engine::Vector3,
                                               std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

}  // namespace game
