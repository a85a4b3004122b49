#pragma once

namespace game {

/// The parameter keys and place names of the analytics events, shared by
/// every helper of the catalogue so a key is spelled once.
struct CommonAnalyticsConstants final {
    static constexpr const char* LEVEL_NO = "Level_No";
    static constexpr const char* XP_LEVEL_NO = "Xp_Level_No";
    static constexpr const char* DAY_COUNT = "DayCount";
    static constexpr const char* SESSION_COUNT = "SessionCount";
    static constexpr const char* ITEM_ID = "ItemId";
    static constexpr const char* ITEM_TYPE = "ItemType";
    static constexpr const char* CATEGORY_ID = "CategoryID";
    static constexpr const char* PURCHASETYPE = "PurchaseType";
    static constexpr const char* PLACEMENT = "Placement";
    static constexpr const char* LOCATION = "Location";
    static constexpr const char* SCENARIO_ID = "Scenario_Id";
    static constexpr const char* CONVERSATION_ID = "ConversationId";
    static constexpr const char* NODE_ID = "NodeId";
    static constexpr const char* TASK_ID = "TaskId";
    static constexpr const char* DAILY_TASK_ID = "Daily TaskId";
    static constexpr const char* COIN_RANGE = "CoinRange";
    static constexpr const char* GEM_RANGE = "GemRange";
    static constexpr const char* ENERGY_RANGE = "EnergyRange";
    static constexpr const char* SESSION_TIMERANGE = "SessionTimeRange";
    static constexpr const char* GEM_SPENT = "GemSpent";
    static constexpr const char* STOCK_LEFT = "StockLeft";
    static constexpr const char* ORDER_ID = "OrderId";
    static constexpr const char* STORAGE_SLOT_COUNT = "StorageSlotCount";
    static constexpr const char* CARD_NO = "CardNo";
    static constexpr const char* MILESTONE_NO = "MilestoneNo";
    static constexpr const char* RACE = "Race";
    static constexpr const char* RANK = "Rank";
    static constexpr const char* HOURS = "Hours";
    static constexpr const char* MINUTE = "Minute";
    static constexpr const char* LOST_BY = "Lost By";
    static constexpr const char* NETWORKSTATUS = "NetworkStatus";

    static constexpr const char* FREE = "Free";  // a reward kind the daily reward passes

    /// Where gems are spent or rewarded ads are shown: the "Location" of
    /// "Gem_Spent" and the ad name and location of the ad events.
    struct Location final {
        static constexpr const char* SHOP_BUTTON_MAP = "ShopButtonMap";
        static constexpr const char* SHOP_ITEM = "ShopItem";
        static constexpr const char* COOLDOWN_SKIP_SOURCE = "CooldownSkipSource";
        static constexpr const char* TIMER_SPECIAL = "TimerSpecial";
        static constexpr const char* BUBBLE_OPEN = "BubbleOpen";
        static constexpr const char* WRAPPED_ITEM_OPEN = "WrappedItemOpen";
        static constexpr const char* STORAGE_SLOT_GEM = "StorageSlotGem";
        static constexpr const char* ENERGY_PURCHASE = "EnergyPurchase";
        static constexpr const char* FLASH_SELL_REFRESH = "FlashSellRefresh";
        static constexpr const char* LEVEL_COMPLETE_VIEW = "LevelCompleteView";
        static constexpr const char* TREASURE_HUNT = "TreasureHuntReward";
    };

    /// The Halloween event's own parameter keys.
    struct Halloween final {
        static constexpr const char* CHARACTER_ID = "HalloweenCharacterId";
        static constexpr const char* ITEM_ID = "HalloweenCharacterItemId";
        static constexpr const char* PASSED_DAYS = "HalloweenPassedDays";
    };
};

}  // namespace game
