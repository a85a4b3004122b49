/*
 * Builds the feature records on the object handed in. A record that copies its text into an asset
 * gets that asset loaded here from the default content folder; a record that only keeps its text
 * is added bare. The assets are held by shared_ptr, so a feature that takes the pointer from its
 * record sees what the record later writes. Each pointer must be in place before the record's
 * Init, which is where Apply needs it.
 */
#include "game/MainGame/RemoteConfig/RemoteConfigSet.h"

#include <memory>

#include "engine/content/ContentFolder.h"

#include "game/MainGame/RemoteConfig/AdControllerConfig.h"
#include "game/MainGame/RemoteConfig/BalloonRiseConfig.h"
#include "game/MainGame/RemoteConfig/BonusBankConfig.h"
#include "game/MainGame/RemoteConfig/ChristmasOfferConfig.h"
#include "game/MainGame/RemoteConfig/ConsentConfig.h"
#include "game/MainGame/RemoteConfig/DailyRewardConfig.h"
#include "game/MainGame/RemoteConfig/DailyTaskConfig.h"
#include "game/MainGame/RemoteConfig/DogRescueConfig.h"
#include "game/MainGame/RemoteConfig/EnergyOfferConfig.h"
#include "game/MainGame/RemoteConfig/FoodTruckConfig.h"
#include "game/MainGame/RemoteConfig/HalloweenConfig.h"
#include "game/MainGame/RemoteConfig/HotPlateConfig.h"
#include "game/MainGame/RemoteConfig/IAPOfferConfig.h"
#include "game/MainGame/RemoteConfig/LiveUtilityConfig.h"
#include "game/MainGame/RemoteConfig/MergeManiaConfig.h"
#include "game/MainGame/RemoteConfig/RewardAdConfig.h"
#include "game/MainGame/RemoteConfig/SuperChargeOfferConfig.h"
#include "game/MainGame/RemoteConfig/TreasureHuntConfig.h"

namespace game {

void RemoteConfigSet::AddFeatureRecords(engine::GameObject& records) {
    records.AddComponent<AdControllerConfig>();
    // The right side of an assignment is evaluated first, so the asset is loaded before the
    // component is added. A Load that throws leaves this record off the object, while the records
    // added above it stay.
    records.AddComponent<BalloonRiseConfig>()._balloonRiseEventDataSO = std::make_shared<BalloonRiseSO>(
        BalloonRiseSO::Load(engine::ContentFolder::Default().Open(BalloonRiseSO::kContentFile)));
    records.AddComponent<BonusBankConfig>()._bonusBankDataSO = std::make_shared<BonusBankDataSO>(
        BonusBankDataSO::Load(engine::ContentFolder::Default().Open(BonusBankDataSO::kContentFile)));
    records.AddComponent<ChristmasOfferConfig>();
    records.AddComponent<ConsentConfig>();
    records.AddComponent<DailyRewardConfig>()._dailyRewardDataSO = std::make_shared<DailyRewardDataSO>(
        DailyRewardDataSO::Load(engine::ContentFolder::Default().Open(DailyRewardDataSO::kContentFile)));
    records.AddComponent<DailyTaskConfig>().dailyTaskDataSO = std::make_shared<DailyTaskDataSO>(
        DailyTaskDataSO::Load(engine::ContentFolder::Default().Open(DailyTaskDataSO::kContentFile)));
    records.AddComponent<DogRescueConfig>()._dogRescueEventDataSO =
        std::make_shared<DogRescueEventDataSO>(DogRescueEventDataSO::Load(
            engine::ContentFolder::Default().Open(DogRescueEventDataSO::kContentFile)));
    // The offer's view comes with the offers; until then switching it off removes nothing.
    records.AddComponent<EnergyOfferConfig>();
    records.AddComponent<FoodTruckConfig>()._foodTruckEventDataSO = std::make_shared<FoodTruckEventSO>(
        FoodTruckEventSO::Load(engine::ContentFolder::Default().Open(FoodTruckEventSO::kContentFile)));
    records.AddComponent<HalloweenConfig>().dataContainer =
        std::make_shared<HalloweenDataContainer>(HalloweenDataContainer::Load(
            engine::ContentFolder::Default().Open(HalloweenDataContainer::kContentFile)));
    records.AddComponent<HotPlateConfig>()._hotPlateDataSO = std::make_shared<HotPlateDataSO>(
        HotPlateDataSO::Load(engine::ContentFolder::Default().Open(HotPlateDataSO::kContentFile)));
    // IAPOfferConfig does not override Apply, so its Init stops at storing the parsed text in
    // configData. The same holds for LiveUtilityConfig, RewardAdConfig and SuperChargeOfferConfig,
    // which is why they get no asset.
    records.AddComponent<IAPOfferConfig>();
    records.AddComponent<LiveUtilityConfig>();
    // This Load takes the content folder itself as well as the opened file.
    records.AddComponent<MergeManiaConfig>()._mergeManiaEventDataSO =
        std::make_shared<MergeManiaEventDataSO>(MergeManiaEventDataSO::Load(
            engine::ContentFolder::Default().Open(MergeManiaEventDataSO::kContentFile),
            engine::ContentFolder::Default()));
    records.AddComponent<RewardAdConfig>();
    records.AddComponent<SuperChargeOfferConfig>();
    // TreasureHuntConfig::Apply demands this pointer through RequireAsset. Left unset, the remote
    // text and then the default text would both be refused, and Init would end with an empty
    // record.
    records.AddComponent<TreasureHuntConfig>()._treasureHuntAllSetSO =
        std::make_shared<TreasureHuntAllSetSO>(TreasureHuntAllSetSO::Load(
            engine::ContentFolder::Default().Open(TreasureHuntAllSetSO::kContentFile)));
}

}  // namespace game
