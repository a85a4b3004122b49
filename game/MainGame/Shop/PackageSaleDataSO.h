#pragma once
#include "game/MainGame/Shop/MultiRewardDataSO.h"

namespace game {

/// One authored package of the package sale (or the starter pack): the card's
/// pack and the hours a window of it lasts (0: no window, no countdown).
struct PackageSaleDataSO {
    int visibaleHours = 0;
    MultiRewardDataSO rewardsDataSO;
};

}  // namespace game
