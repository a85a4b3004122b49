/*
 * Builds the world that the remote-config tests run in: the shipped content as the default root,
 * and one inactive object carrying the records, wired to the assets and components they write to.
 * A test first holds a ShippedContent, then constructs a RemoteConfigScene, adjusts assets if it
 * needs to, and switches the holder on so that the records wake and load their defaults. After
 * that it calls Init on a record found with Get and reads the outcome from the scene's own asset
 * pointers.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/IAPOffers/EnergyOffer.h"
#include "game/MainGame/RemoteConfig/AdControllerConfig.h"
#include "game/MainGame/RemoteConfig/ApplicationUpdateConfig.h"
#include "game/MainGame/RemoteConfig/BalloonRiseConfig.h"
#include "game/MainGame/RemoteConfig/BonusBankConfig.h"
#include "game/MainGame/RemoteConfig/BubbleConfig.h"
#include "game/MainGame/RemoteConfig/ChristmasOfferConfig.h"
#include "game/MainGame/RemoteConfig/CollectableItemConfig.h"
#include "game/MainGame/RemoteConfig/ConsentConfig.h"
#include "game/MainGame/RemoteConfig/DailyRewardConfig.h"
#include "game/MainGame/RemoteConfig/DailyTaskConfig.h"
#include "game/MainGame/RemoteConfig/DogRescueConfig.h"
#include "game/MainGame/RemoteConfig/EnergyConfig.h"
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

namespace game::testing {

// BLOOMVALE_SOURCE_DIR has to be defined by the build as a string holding the source directory;
// without it this header does not compile.
inline std::string ShippedContentRoot() {
    return std::string(BLOOMVALE_SOURCE_DIR) + "/content";
}

/// Puts the shipped content at the default root for one test and restores the root after.
class ShippedContent {
public:
    // The old root is saved in the initialiser list, before the body replaces it. The root is
    // shared by the whole process, so an instance must outlive the loading it is meant to serve.
    ShippedContent() : previous_(engine::ContentFolder::DefaultRoot()) {
        engine::ContentFolder::SetRoot(ShippedContentRoot());
    }
    ~ShippedContent() { engine::ContentFolder::SetRoot(previous_); }

private:
    std::filesystem::path previous_;
};

/// The 22 records on one object as a scene builder would put them, with the
/// assets they write. The holder is built inactive; SetActive(true) wakes
/// the records, which then hold their shipped defaults.
struct RemoteConfigScene {
    // These pointers are shared with the records below, so a test sees what a record wrote by
    // reading them here, and can set values before Init.
    std::shared_ptr<BalloonRiseSO> balloonRise = std::make_shared<BalloonRiseSO>();
    std::shared_ptr<BonusBankDataSO> bonusBank = std::make_shared<BonusBankDataSO>();
    std::shared_ptr<BubbleDataSO> bubbles = std::make_shared<BubbleDataSO>();
    // Matched by position with the quantity lists of the collectable text; the two lists always
    // get the same length here.
    std::vector<std::shared_ptr<CollectableItemDataSO>> coins, energies;
    std::shared_ptr<DailyRewardDataSO> dailyReward = std::make_shared<DailyRewardDataSO>();
    std::shared_ptr<DailyTaskDataSO> dailyTask = std::make_shared<DailyTaskDataSO>();
    std::shared_ptr<DogRescueEventDataSO> dogRescue = std::make_shared<DogRescueEventDataSO>();
    std::shared_ptr<FoodTruckEventSO> foodTruck = std::make_shared<FoodTruckEventSO>();
    std::shared_ptr<HalloweenDataContainer> halloween = std::make_shared<HalloweenDataContainer>();
    std::shared_ptr<HotPlateDataSO> hotPlate = std::make_shared<HotPlateDataSO>();
    std::shared_ptr<MergeManiaEventDataSO> mergeMania = std::make_shared<MergeManiaEventDataSO>();
    std::shared_ptr<TreasureHuntAllSetSO> treasureHunt = std::make_shared<TreasureHuntAllSetSO>();
    engine::Weak<GameEnergyHandler> energy;  // on an object never switched on: only its asset is used
    engine::Weak<EnergyOffer> energyOffer;
    // Not owned by the scene, which has no destructor to remove the objects it creates.
    engine::GameObject* holder = nullptr;
    std::vector<engine::Weak<BaseConfig>> records;  // in the order added, which is the class names' order

    // The default of five fits the length of the shipped quantity lists. With another count, the
    // quantities in the default text are not applied.
    explicit RemoteConfigScene(int collectableCount = 5) {
        for (int i = 0; i < collectableCount; ++i) {
            coins.push_back(std::make_shared<CollectableItemDataSO>());
            energies.push_back(std::make_shared<CollectableItemDataSO>());
        }
        engine::GameObject& energyObject = engine::GameObject::Create("GameEnergyHandler");
        // Switched off before the component is added, so the handler does not wake. Its asset is
        // then loaded from an explicit folder, which works even if no ShippedContent is in place.
        energyObject.SetActive(false);
        GameEnergyHandler& handler = energyObject.AddComponent<GameEnergyHandler>();
        handler.energyDataSO =
            EnergyDataSO::Load(engine::ContentFolder(ShippedContentRoot()).Open(EnergyDataSO::kContentFile));
        energy = &handler;
        // Kept on an object of its own, because switching the offer off removes it while the
        // records must stay.
        energyOffer = &engine::GameObject::Create("EnergyOffer").AddComponent<EnergyOffer>();

        holder = &engine::GameObject::Create("RemoteConfig");
        // This must come before the first Add. On an active object a record would wake inside
        // AddComponent, before the assignment on the same line has given it its asset.
        holder->SetActive(false);
        // RemoteConfigRecordsTest pairs its table with these records by index, so a new record
        // needs its place in this order and a row in that table.
        Add<AdControllerConfig>();
        Add<ApplicationUpdateConfig>();
        Add<BalloonRiseConfig>()._balloonRiseEventDataSO = balloonRise;
        Add<BonusBankConfig>()._bonusBankDataSO = bonusBank;
        Add<BubbleConfig>().dataContainer = bubbles;
        Add<ChristmasOfferConfig>();
        CollectableItemConfig& collectables = Add<CollectableItemConfig>();
        // Copies the lists, so they must already be filled by the loop above. The assets in them
        // remain shared with the scene.
        collectables.coinsItemDataSOs = coins;
        collectables.energyItemDataSOs = energies;
        Add<ConsentConfig>();
        Add<DailyRewardConfig>()._dailyRewardDataSO = dailyReward;
        Add<DailyTaskConfig>().dailyTaskDataSO = dailyTask;
        Add<DogRescueConfig>()._dogRescueEventDataSO = dogRescue;
        Add<EnergyConfig>()._energyData = energy;
        Add<EnergyOfferConfig>().energyOffer = energyOffer;
        Add<FoodTruckConfig>()._foodTruckEventDataSO = foodTruck;
        Add<HalloweenConfig>().dataContainer = halloween;
        Add<HotPlateConfig>()._hotPlateDataSO = hotPlate;
        Add<IAPOfferConfig>();
        Add<LiveUtilityConfig>();
        Add<MergeManiaConfig>()._mergeManiaEventDataSO = mergeMania;
        Add<RewardAdConfig>();
        Add<SuperChargeOfferConfig>();
        Add<TreasureHuntConfig>()._treasureHuntAllSetSO = treasureHunt;
    }

    template <class T>
    T& Get() const {
        // The result is dereferenced unchecked, so T must be one of the record types added in the
        // constructor.
        return *holder->GetComponent<T>();
    }

private:
    template <class T>
    T& Add() {
        T& record = holder->AddComponent<T>();
        // Stored through the base class, so T must derive from BaseConfig; the order of the calls
        // becomes the order of the list.
        records.emplace_back(&record);
        return record;
    }
};

}  // namespace game::testing
