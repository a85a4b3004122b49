/*
 * Gathers the texts of preference keys in one place, so that the code that writes a record and the
 * code that reads it spell its key alike. The compiler does not notice two constants with the same
 * text, and two owners sharing a key would overwrite each other. A new value must therefore differ
 * from those here and from keys declared elsewhere, such as PlatformLogin's
 * "firstTimePlatformSignIn".
 */
#pragma once

namespace game {

/// The names of preference keys. A key is part of every player's save: never
/// change a value, only add new ones.
struct PrefsKeys final {
    /// Sections of the wallet and the board-side text.
    struct Data final {
        // Not the same key as Sync_Currency below, whose text is "CurrencyDataManager"; swapping
        // the two compiles but reads another record.
        static constexpr const char* Currency = "Currency";
        static constexpr const char* EnergySystemEnergy = "EnergySystemEnergy";
        static constexpr const char* EventTokens = "EventTokens";
        static constexpr const char* Gift = "Gift";
        static constexpr const char* InfiniteEnergy = "InfiniteEnergy";
        static constexpr const char* COREGAME_BOARD_DATA_KEY = "COREGAME_BOARD_DATA_KEY";
    };

    static constexpr const char* AD_WATCHED_COUNT = "adWatchedCount";
    // The spelling inside the quotes is what saves hold, so it has to stay as it is; correcting it
    // would make existing counts read as absent.
    static constexpr const char* ENERGY_PURCHASE_COUNT = "gemEnergyPuchaseCount";
    static constexpr const char* LAST_ENERGY_PURCHASE_DATE = "LastEnergyPurchaseDate";
    static constexpr const char* ENERGY_SYSTEM_SESSION_START_TIME = "EnergySystemSessionStartTime";
    static constexpr const char* Sync_Currency = "CurrencyDataManager";
    // The text differs from the constant's name, so search for "GamePlayDataManager" when looking
    // for this record in a stored save.
    static constexpr const char* Sync_PlayerData = "GamePlayDataManager";

    // The records of GlobalDataSavingManager.
    static constexpr const char* BONUS_BANK_PLAYER_DATA = "BonusBankPlayerData";
    static constexpr const char* DAILY_TASK_PLAYER_DATA = "DailyTaskPlayerData";
    static constexpr const char* DAILY_DEALS = "DailyDeals";
    static constexpr const char* SUPER_CHARGE_OFFER_PLAYER_DATA = "SuperChargeOfferPlayerData";
    static constexpr const char* FLASH_SALE = "FlashSale";
    static constexpr const char* BALLOON_RISE_EVENT_PLAYER_DATA = "BalloonRiseEventPlayerData";
    static constexpr const char* CHRISTMAS_OFFER_PLAYER_DATA = "ChristmasOfferPlayerData";
    static constexpr const char* TUTORIAL_DATA_KEY = "TUTORIAL_DATA_KEY";
    static constexpr const char* DISCOVERY_DATA_KEY = "DiscoveryData";
    static constexpr const char* Setting_And_ProfileConfig = "SettingAndProfileConfig";
    static constexpr const char* Analytics_Data_SaveConfig = "AnalyticsDataSaveConfig";
    static constexpr const char* ALL_IAP_OFFER_PLAYER_DATA = "AllIAPOfferPlayerData";
    static constexpr const char* DAILY_REWARD_PLAYER_DATA = "DailyRewardPlayerData";
    // Stored as "CharacterSaveKey"; the constant may be renamed without harm to saves, the text
    // may not.
    static constexpr const char* Meta_Player_Data = "CharacterSaveKey";
    static constexpr const char* TREASURE_HUNT_PROGRESS = "TreasureHuntProgress";
    // The text starts with a small f, unlike its neighbours; a capital would name a different
    // record.
    static constexpr const char* Food_TRUCK_EVENT_PLAYER_DATA = "foodTruckEventPlayerData";
    static constexpr const char* MERGE_MANIA_EVENT_DATA_KEY = "MergeManiaEventData";
    static constexpr const char* DOG_RESCUE_EVENT_DATA_KEY = "DogRescueEventData";
    static constexpr const char* HOTPLATE_SAVED_DATA_KEY = "HotPlateSavedData";
    static constexpr const char* BUBBLE_PLAYER_DATA = "BubblePlayerData";
    static constexpr const char* HALLOWEEN_PLAYER_DATA = "HalloweenPlayerData";

    // Shop and notification records.
    static constexpr const char* PACKAGE_PURCHASE_DATA_KEY = "PackagePurchaseData";
    // Store purchases on their way to the wallet; device-only, never uploaded.
    static constexpr const char* PURCHASE_INTENTS = "PurchaseIntents";
    static constexpr const char* DELIVERED_PURCHASES = "DeliveredPurchases";
    // Kept apart from PENDING_AD_EFFECTS, so that settling one of the two leaves the other
    // waiting.
    static constexpr const char* PENDING_AD_REWARD = "PendingAdReward";    // earned, not yet paid
    static constexpr const char* PENDING_AD_EFFECTS = "PendingAdEffects";  // earned, not yet applied
    static constexpr const char* SOURCE_COOLDOWN_NOTIFICATION_DATA_KEY = "SourceCoolDownNotificationData";
};

}  // namespace game
