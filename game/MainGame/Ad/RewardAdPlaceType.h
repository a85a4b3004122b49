#pragma once

namespace game {

/// Where a rewarded ad was asked for. Stored and reported as the number: never change one.
enum class RewardAdPlaceType {
    None = 0,
    UNLOCK_BUBBLE = 1,
    RECHARGE_SOURCE = 2,
    LEVEL_COMPLETE_VIEW = 3,
    OUT_OF_ENERGY = 4,
    FLASH_SELL_REFRESH = 5,
    DAILY_DEAL_ITEM_PURCHASE = 6,
    BUY_DECORE_OPTION = 7,
    TREASURE_HUNT = 8,
    TIMER_SPECIAL = 9,
    DAILY_REWARD = 10,
    HOT_PLATE = 11,
};

}  // namespace game
