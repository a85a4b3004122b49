#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/PersistantVariable.h"
#include "game/MainGame/DataManagement/Records/AllIAPOfferPlayerData.h"
#include "game/MainGame/DataManagement/Records/AnalyticsDataSaveConfig.h"
#include "game/MainGame/DataManagement/Records/BalloonRisePlayerData.h"
#include "game/MainGame/DataManagement/Records/BonusBankPlayerData.h"
#include "game/MainGame/DataManagement/Records/BubblePlayerData.h"
#include "game/MainGame/DataManagement/Records/ChristmasOfferPlayerData.h"
#include "game/MainGame/DataManagement/Records/DailyTaskSystemPlayerData.h"
#include "game/MainGame/DataManagement/Records/DiscoveryPlayerData.h"
#include "game/MainGame/DataManagement/Records/DogRescueEventProgressData.h"
#include "game/MainGame/DataManagement/Records/FoodTruckEventPlayerData.h"
#include "game/MainGame/DataManagement/Records/HalloweenPlayerData.h"
#include "game/MainGame/DataManagement/Records/HotPlateSavedData.h"
#include "game/MainGame/DataManagement/Records/LocalDealPlayerData.h"
#include "game/MainGame/DataManagement/Records/LocalFlashSalePlayerData.h"
#include "game/MainGame/DataManagement/Records/MergeManiaEventProgressData.h"
#include "game/MainGame/DataManagement/Records/SettingAndProfileConfig.h"
#include "game/MainGame/DataManagement/Records/SuperChargeOfferPlayerData.h"
#include "game/MainGame/DataManagement/Records/TutorialPlayerData.h"
#include "game/MainGame/Managers/SerializedManager.h"

namespace game {

/// Keeps the feature records that live under fixed preference keys, each read
/// from the store (and parsed anew) on every get and written at once on every
/// save; a get answers none while its key is absent, except the Christmas
/// offer, which answers an empty record. Also mirrors every value written
/// through a PersistantVariable since start, for the debug dump and export.
/// One persistent manager for the whole run; the start-up list brings it up
/// before any manager that saves, and it is ready as soon as it wakes.
class GlobalDataSavingManager final : public SerializedManager<GlobalDataSavingManager> {
public:
    template <class T>
    using Record = PersistantVariable<std::optional<T>>;
    using Text = PersistantVariable<std::optional<std::string>>;

    Record<BonusBankPlayerData> bonusBankPlayerData{PrefsKeys::BONUS_BANK_PLAYER_DATA};
    Record<DailyTaskSystemPlayerData> dailyTaskSystemPlayerData{PrefsKeys::DAILY_TASK_PLAYER_DATA};
    Record<std::vector<LocalDealPlayerData>> dailyDealsPrefs{PrefsKeys::DAILY_DEALS};
    Record<SuperChargeOfferPlayerData> superChargeOfferPlayerData{PrefsKeys::SUPER_CHARGE_OFFER_PLAYER_DATA};
    Record<LocalFlashSalePlayerData> _flashSalePrefs{PrefsKeys::FLASH_SALE};
    Record<BalloonRisePlayerData> balloonRisePlayerData{PrefsKeys::BALLOON_RISE_EVENT_PLAYER_DATA};
    PersistantVariable<ChristmasOfferPlayerData> christmasOfferPlayerData{
        PrefsKeys::CHRISTMAS_OFFER_PLAYER_DATA, ChristmasOfferPlayerData{}};
    Record<std::vector<TutorialPlayerData>> _tutorialPlayerData{PrefsKeys::TUTORIAL_DATA_KEY};
    Record<DiscoveryPlayerData> _discoveryPlayerData{PrefsKeys::DISCOVERY_DATA_KEY};
    Record<SettingAndProfileConfig> settingAndProfileConfig{PrefsKeys::Setting_And_ProfileConfig};
    Record<AnalyticsDataSaveConfig> analyticsDataSaveConfig{PrefsKeys::Analytics_Data_SaveConfig};
    Record<AllIAPOfferPlayerData> allIAPOfferPlayerData{PrefsKeys::ALL_IAP_OFFER_PLAYER_DATA};
    Text dailyRewardPlayerData{PrefsKeys::DAILY_REWARD_PLAYER_DATA};
    Text metaPlayerData{PrefsKeys::Meta_Player_Data};
    Text _treasureHuntProgressDataPrefs{PrefsKeys::TREASURE_HUNT_PROGRESS};
    Record<FoodTruckEventPlayerData> foodTruckEventPlayerData{PrefsKeys::Food_TRUCK_EVENT_PLAYER_DATA};
    Record<MergeManiaEventProgressData> mergeManiaEventProgressData{PrefsKeys::MERGE_MANIA_EVENT_DATA_KEY};
    Record<DogRescueEventProgressData> dogRescueEventProgressData{PrefsKeys::DOG_RESCUE_EVENT_DATA_KEY};
    Record<HotPlateSavedData> hotPlateSavedData{PrefsKeys::HOTPLATE_SAVED_DATA_KEY};
    Record<BubblePlayerData> bubblePlayerData{PrefsKeys::BUBBLE_PLAYER_DATA};
    Record<HalloweenPlayerData> halloweenPlayerData{PrefsKeys::HALLOWEEN_PLAYER_DATA};

    // Saving none stores "null", which reads back as none.
    std::optional<BonusBankPlayerData> GetBonusBankPlayerData() const { return bonusBankPlayerData.Value(); }
    void SaveBonusBankPlayerData(const std::optional<BonusBankPlayerData>& data) {
        bonusBankPlayerData.SetValue(data);
    }
    std::optional<DailyTaskSystemPlayerData> GetDailyTaskSystemPlayerData() const {
        return dailyTaskSystemPlayerData.Value();
    }
    void SaveDailyTaskSystemPlayerData(const std::optional<DailyTaskSystemPlayerData>& data) {
        dailyTaskSystemPlayerData.SetValue(data);
    }
    std::optional<std::vector<LocalDealPlayerData>> GetDailyDealsPlayerData() const {
        return dailyDealsPrefs.Value();
    }
    void SetDailyDealsPlayerData(const std::optional<std::vector<LocalDealPlayerData>>& data) {
        dailyDealsPrefs.SetValue(data);
    }
    std::optional<SuperChargeOfferPlayerData> GetSuperChargeOfferPlayerData() const {
        return superChargeOfferPlayerData.Value();
    }
    void SaveSuperChargeOfferPlayerData(const std::optional<SuperChargeOfferPlayerData>& data) {
        superChargeOfferPlayerData.SetValue(data);
    }
    std::optional<LocalFlashSalePlayerData> GetFlashSalePlayerData() const { return _flashSalePrefs.Value(); }
    void SaveFlashSalePlayerData(const std::optional<LocalFlashSalePlayerData>& data) {
        _flashSalePrefs.SetValue(data);
    }
    std::optional<BalloonRisePlayerData> GetBalloonRisePlayerData() const {
        return balloonRisePlayerData.Value();
    }
    void SaveBalloonRisePlayerData(const std::optional<BalloonRisePlayerData>& data) {
        balloonRisePlayerData.SetValue(data);
    }
    /// An empty record while nothing is saved.
    ChristmasOfferPlayerData GetChristmasOfferPlayerData() const { return christmasOfferPlayerData.Value(); }
    void SaveChristmasOfferPlayerData(const ChristmasOfferPlayerData& data) {
        christmasOfferPlayerData.SetValue(data);
    }
    std::optional<std::vector<TutorialPlayerData>> GeTutorialPlayerData() const {
        return _tutorialPlayerData.Value();
    }
    void SaveTutorialPlayerData(const std::optional<std::vector<TutorialPlayerData>>& data) {
        _tutorialPlayerData.SetValue(data);
    }
    std::optional<DiscoveryPlayerData> GetDiscoveryPlayerData() const { return _discoveryPlayerData.Value(); }
    void SaveDiscoveryPlayerData(const std::optional<DiscoveryPlayerData>& data) {
        _discoveryPlayerData.SetValue(data);
    }
    std::optional<SettingAndProfileConfig> GetSettingAndProfileConfig() const {
        return settingAndProfileConfig.Value();
    }
    void SaveSettingAndProfileConfig(const std::optional<SettingAndProfileConfig>& data) {
        settingAndProfileConfig.SetValue(data);
    }
    std::optional<AnalyticsDataSaveConfig> GetAnalyticsDataSaveConfig() const {
        return analyticsDataSaveConfig.Value();
    }
    void SaveAnalyticsDataSaveConfig(const std::optional<AnalyticsDataSaveConfig>& data) {
        analyticsDataSaveConfig.SetValue(data);
    }
    std::optional<AllIAPOfferPlayerData> GetAllIAPOfferPlayerData() const {
        return allIAPOfferPlayerData.Value();
    }
    void SaveAllIAPOfferPlayerData(const std::optional<AllIAPOfferPlayerData>& data) {
        allIAPOfferPlayerData.SetValue(data);
    }
    // The three text records hold the feature's own JSON text; saving none removes the key.
    std::optional<std::string> GetDailyRewardPlayerData() const { return dailyRewardPlayerData.Value(); }
    void SaveDailyRewardPlayerData(const std::optional<std::string>& text) {
        dailyRewardPlayerData.SetValue(text);
    }
    std::optional<std::string> GetMetaPlayerData() const { return metaPlayerData.Value(); }
    void SaveMetaPlayerData(const std::optional<std::string>& text) { metaPlayerData.SetValue(text); }
    std::optional<std::string> GetTreasureHuntProgressData() const {
        return _treasureHuntProgressDataPrefs.Value();
    }
    void SaveTreasureHuntProgressData(const std::optional<std::string>& text) {
        _treasureHuntProgressDataPrefs.SetValue(text);
    }
    std::optional<FoodTruckEventPlayerData> GetFoodTruckEventPlayerData() const {
        return foodTruckEventPlayerData.Value();
    }
    void SaveFoodTruckEventPlayerData(const std::optional<FoodTruckEventPlayerData>& data) {
        foodTruckEventPlayerData.SetValue(data);
    }
    std::optional<MergeManiaEventProgressData> GetMergeManiaEventProgressData() const {
        return mergeManiaEventProgressData.Value();
    }
    void SaveMergeManiaEventProgressData(const std::optional<MergeManiaEventProgressData>& data) {
        mergeManiaEventProgressData.SetValue(data);
    }
    std::optional<DogRescueEventProgressData> GetDogRescueEventProgressData() const {
        return dogRescueEventProgressData.Value();
    }
    void SaveDogRescueEventProgressData(const std::optional<DogRescueEventProgressData>& data) {
        dogRescueEventProgressData.SetValue(data);
    }
    std::optional<HotPlateSavedData> GetHotPlateSavedData() const { return hotPlateSavedData.Value(); }
    void SaveHotPlateSavedData(const std::optional<HotPlateSavedData>& data) {
        hotPlateSavedData.SetValue(data);
    }
    // A read and write property where the record's type has the same name.
    std::optional<BubblePlayerData> GetBubblePlayerData() const { return bubblePlayerData.Value(); }
    void SetBubblePlayerData(const std::optional<BubblePlayerData>& data) { bubblePlayerData.SetValue(data); }
    std::optional<HalloweenPlayerData> GetHalloweenPlayerData() const { return halloweenPlayerData.Value(); }
    void SetHalloweenPlayerData(const std::optional<HalloweenPlayerData>& data) {
        halloweenPlayerData.SetValue(data);
    }

    // The mirror of values written since start; never saved.
    void AddIntLocalPrefs(const std::string& key, std::int32_t value) { _intPrefs[key] = value; }
    void AddStringLocalPrefs(const std::string& key, const std::string& value) { _stringPrefs[key] = value; }
    void AddFloatLocalPrefs(const std::string& key, float value) { _floatPrefs[key] = value; }
    const std::map<std::string, std::int32_t>& IntPrefs() const { return _intPrefs; }
    const std::map<std::string, std::string>& StringPrefs() const { return _stringPrefs; }
    const std::map<std::string, float>& FloatPrefs() const { return _floatPrefs; }

    /// The mirror as JSON text: "intPrefab", "stringPrefab" and "floatPrefab",
    /// each the JSON text of one map; values of credential and account keys masked.
    std::string LocalDataText() const;
    /// Debug tools only: writes LocalDataText() as UTF-8 to
    /// "LumaroData_<local date and time>.txt" in the data folder, replacing a
    /// file of that name. The path written, or none (logged) when the debug
    /// tools are off or the file could not be written.
    std::optional<std::filesystem::path> SaveDataInFile() const;
    /// Debug tools only: logs "LocalSaveData : " and LocalDataText().
    void GetLocalData() const;
    /// Logs whether the settings record is saved.
    void Test() const;

    /// Keys whose values are never written to a dump: sign-in codes, device and account ids.
    static bool IsCredentialKey(std::string_view key);

protected:
    void Awake() override;

private:
    std::map<std::string, std::string> _stringPrefs;
    std::map<std::string, std::int32_t> _intPrefs;
    std::map<std::string, float> _floatPrefs;
};

}  // namespace game
