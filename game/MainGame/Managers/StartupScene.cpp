/*
 * Builds the game's three scenes in code and registers a builder for each under its build index.
 * The start-up builder creates the manager objects switched off and collects their loaders in a
 * list whose order is the start order; ManagerLoader then wakes them one at a time. One entry
 * loads the game scene, which creates the views and puts them in GameplayUIManager, so later
 * entries can use them. The board is not a scene but a template handed to GameManager. The two
 * scenes meet through content files read on both sides and singletons looked up when needed.
 */
#include "game/MainGame/Managers/StartupScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/ContentFolder.h"
#include "engine/input/EventSystem.h"
#include "engine/services/SimulatedAdOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2DRaycaster.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Ad/MediationAd.h"
#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"
#include "game/MainGame/Analytics/ServicesTemplate.h"
#include "game/MainGame/AssetManagement/AssetManagerAddressed.h"
#include "game/MainGame/CloudDataSaveing/BackendManager.h"
#include "game/MainGame/CloudDataSaveing/DataConflictView.h"
#include "game/MainGame/CloudDataSaveing/DataSyncView.h"
#include "game/MainGame/CloudDataSaveing/DeviceIdLogin.h"
#include "game/MainGame/CloudDataSaveing/LoginManager.h"
#include "game/MainGame/CloudDataSaveing/MultipleLoginCheckHelper.h"
#include "game/MainGame/CloudDataSaveing/PlatformLogin.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/DataManagement/CloudLevelDataSaveStrategy.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/DataManagement/PlayerGameDataManager.h"
#include "game/MainGame/Debug/DebugSceneParts.h"
#include "game/MainGame/DialogueSystem/DialogueManager.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseSceneParts.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueSceneParts.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckSceneParts.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenSceneParts.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateSceneParts.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventHandler.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaSceneParts.h"
#include "game/MainGame/FX/AnimationHandler.h"
#include "game/MainGame/FX/CharacterRigContainer.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/FX/ToastHolder.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Features/BonusBank/BonusBankHandler.h"
#include "game/MainGame/Features/BonusBank/BonusBankSceneParts.h"
#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"
#include "game/MainGame/Features/DailyReward/DailyRewardSceneParts.h"
#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"
#include "game/MainGame/Features/DailyTask/DailyTaskSceneParts.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntHandler.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntSceneParts.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardContent.h"
#include "game/MainGame/Gameplay/CameraHelper.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/IAPOffers/ChristmasOfferHandler.h"
#include "game/MainGame/IAPOffers/ChristmasOfferView.h"
#include "game/MainGame/IAPOffers/EnergyOffer.h"
#include "game/MainGame/IAPOffers/EnergyOffersDataSO.h"
#include "game/MainGame/IAPOffers/IAPOfferView.h"
#include "game/MainGame/IAPOffers/IAPOffersDataSO.h"
#include "game/MainGame/IAPOffers/IAPOffersHandler.h"
#include "game/MainGame/IAPOffers/SuperChargeOfferHandler.h"
#include "game/MainGame/IAPOffers/SuperChargeOfferPopup.h"
#include "game/MainGame/InternetCheck/InternetChecker.h"
#include "game/MainGame/InternetCheck/InternetManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/ChoiceUnlockConfirmationView.h"
#include "game/MainGame/LumaroMeta/Scripts/ChoiceView.h"
#include "game/MainGame/LumaroMeta/Scripts/CoreTaskButton.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"
#include "game/MainGame/LumaroMeta/Scripts/DownloadCompleteView.h"
#include "game/MainGame/LumaroMeta/Scripts/EditMode/EditButtonsController.h"
#include "game/MainGame/LumaroMeta/Scripts/EditMode/EditButtonsControllerView.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/StoryWorldTemplate.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/MetaInteractor.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/MetaVisitHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/NotEnoughCoinView.h"
#include "game/MainGame/LumaroMeta/Scripts/NoteIntroductionView.h"
#include "game/MainGame/LumaroMeta/Scripts/PlayerName/PlayerNameInputView.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/DownloadButtonHomePanel.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/DownloadProgressView.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceView.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioReaders.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/Managers/ApplicationUpdateManager.h"
#include "game/MainGame/Managers/CameraRefHolder.h"
#include "game/MainGame/Managers/ContentBoard.h"
#include "game/MainGame/Managers/CoreGameplayManager.h"
#include "game/MainGame/Managers/GameFlowGate.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "game/MainGame/Managers/ManagerLoader.h"
#include "game/MainGame/Managers/RestartManager.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/MobileBlur/StoryBackdrop.h"
#include "game/MainGame/Nudge/NudgeHandler.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/PrivacyPolicy/TermsAndConditionView.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Progression/OverrideDataParser.h"
#include "game/MainGame/Progression/XpLevelCompleteView.h"
#include "game/MainGame/RemoteConfig/ApplicationUpdateConfig.h"
#include "game/MainGame/RemoteConfig/BubbleConfig.h"
#include "game/MainGame/RemoteConfig/CollectableItemConfig.h"
#include "game/MainGame/RemoteConfig/EnergyConfig.h"
#include "game/MainGame/RemoteConfig/EnergyOfferConfig.h"
#include "game/MainGame/RemoteConfig/RemoteConfigSet.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/CurrencyDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/EnergyDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/EventTokenDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/InfiniteEnergyDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/RewardIdsSO.h"
#include "game/MainGame/ScriptableObjects/Items/CategoryDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/PackageItemDataSO.h"
#include "game/MainGame/Shop/DailyDealsHandler.h"
#include "game/MainGame/Shop/FeaturedItemHandler.h"
#include "game/MainGame/Shop/FlashSaleHandler.h"
#include "game/MainGame/Shop/GameOpenCountHandler.h"
#include "game/MainGame/Shop/PackagePurchaseHandler.h"
#include "game/MainGame/Shop/PackageSaleHandler.h"
#include "game/MainGame/Shop/PurchaseFlow.h"
#include "game/MainGame/Shop/ShopDealsContent.h"
#include "game/MainGame/Shop/ShopHandler.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/Shop/StaticDealHandler.h"
#include "game/MainGame/Shop/StorePurchaseSheet.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/SoundHandling/SoundSO.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/Systems/Discovery/SourceDiscoveryView.h"
#include "game/MainGame/Systems/Energy/EnergyDataSO.h"
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationSet.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Storage/StorageUnlockView.h"
#include "game/MainGame/TimeValidator/TimeValidator.h"
#include "game/MainGame/TimerUtility/ServerDateTimeHandler.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/Tutorial/Helpers/TutorialItemMovementHandler.h"
#include "game/MainGame/Tutorial/HowToProducePopUp.h"
#include "game/MainGame/Tutorial/TutorialBuilder.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Gameplay/GameplayView.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/ItemInfo/ItemInfoView.h"
#include "game/MainGame/UI/Loading/BufferingScreen.h"
#include "game/MainGame/UI/Loading/InGameLoadingView.h"
#include "game/MainGame/UI/Loading/LoadingView.h"
#include "game/MainGame/UI/Loading/TransitionView.h"
#include "game/MainGame/UI/Popups/ConfirmationView.h"
#include "game/MainGame/UI/Popups/CreditsView.h"
#include "game/MainGame/UI/Popups/NoAdAvailableView.h"
#include "game/MainGame/UI/QuitGameView.h"
#include "game/MainGame/UI/RateUs/RateUsManager.h"
#include "game/MainGame/UI/RateUs/RateUsView.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"
#include "game/MainGame/UI/RewardViews/CommonRewardViewBuilder.h"
#include "game/MainGame/UI/RewardViews/RevealRewardView.h"
#include "game/MainGame/UI/RewardViews/XpLevelProgressView.h"
#include "game/MainGame/UI/Settings/SettingView.h"
#include "game/MainGame/UI/SystemPopups/ApplicationUpdateView.h"
#include "game/MainGame/UI/SystemPopups/NetworkErrorView.h"
#include "game/MainGame/UI/SystemPopups/SaveProblemView.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UI/TopBar/TopBarTemplate.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "game/MainGame/UnlockFeature/ShowViewUnlockAction.h"
#include "game/MainGame/UnlockFeature/UnlockFeature.h"

namespace game {
namespace {

// Shared by AddCanvas and the toast canvas, which is set up by hand; with the height of 960 it
// gives a 9:16 portrait reference. Positions in the templates count in these units, so a change
// here moves the whole layout.
constexpr float kCanvasWidth = 540.0f;

constexpr int kTopBarSortingOrder = 30;      // over the home (10) and the board (5) canvases
constexpr int kBoardCanvasSortingOrder = 5;  // over the board's own bars (0), under the popups (10)
constexpr int kGlobalSortingOrder = 100;     // the loading, transition and network screens
constexpr int kAdOverlaySortingOrder = 900;  // an ad covers everything, popups and flights included

// Makes a canvas object in one of two ways. With a scene it becomes a root object of that scene;
// with a null scene it becomes a child of parent. Callers pass exactly one of the two: the scene
// canvases pass a scene, the board canvas passes the board's root.
engine::GameObject& AddCanvas(const std::string& name, engine::GameObject* parent, engine::Scene* scene,
                              int sortingOrder) {
    engine::GameObject& object = scene != nullptr ? engine::GameObject::CreateInScene(name, *scene)
                                                  : engine::GameObject::Create(name, parent);
    object.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    // A canvas under a parent asks for its own place in the order; this is what lets the board
    // canvas use kBoardCanvasSortingOrder although it hangs below the board root.
    if (parent != nullptr) canvas.overrideSorting = true;
    engine::CanvasScaler& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {kCanvasWidth, 960.0f};
    scaler.matchWidthOrHeight = 0.5f;
    object.AddComponent<engine::GraphicRaycaster>();
    return object;
}

/// An inactive manager object with its start-up loader, added to the list.
engine::GameObject& AddManagerObject(const std::string& name, engine::Scene& scene, LoadingType type,
                                     std::vector<engine::Weak<ManagerInstanceLoader>>& list) {
    engine::GameObject& object = engine::GameObject::CreateInScene(name, scene);
    // Switched off before the first component is added, so nothing on the object wakes while the
    // scene is still being built. Callers can therefore add the manager and fill its fields
    // afterwards; ManagerLoader switches the object on when its turn comes.
    object.SetActive(false);
    ManagerInstanceLoader& loader = object.AddComponent<ManagerInstanceLoader>();
    // Auto counts as loaded on waking, so the loader moves on in the same frame. Manual holds all
    // later entries until the manager calls OnLoadingDone, so choose it only for a manager that
    // does so on each path, failures included.
    loader.loadingType = type;
    // The position in the list is the start order, so moving an AddManagerObject call moves the
    // manager's start. The list holds Weak handles: an entry whose object is gone is logged and
    // skipped by ManagerLoader.
    list.emplace_back(&loader);
    return object;
}

/// The ad requests and their provider, which hold the loading until the ad
/// service is ready, and the canvas over everything the simulated network's
/// ads are drawn on.
void BuildAds(engine::Scene& scene, std::vector<engine::Weak<ManagerInstanceLoader>>& list) {
    const GameSettings& settings = GameSettings::Current();
    engine::ContentFolder content = engine::ContentFolder::Default();
    // The network is installed while the scene is built, before the provider's object is switched
    // on. It reads the same content file as the provider two steps below, so the two agree on what
    // it describes.
    MediationAd::InstallSimulatedNetwork(content.Open(MediationAd::kContentFile), settings.adNetwork);
    engine::GameObject& object = AddManagerObject("AdManager", scene, LoadingType::Manual, list);
    MediationAd& provider = object.AddComponent<MediationAd>();
    provider.LoadContent(content.Open(MediationAd::kContentFile));
    provider.sdkKey = settings.adSdkKey;
    AdManager& manager = object.AddComponent<AdManager>();
    manager.LoadContent(content.Open(AdManager::kContentFile));
    // Provider and manager sit on the same object, so they wake in the same step and the pointer
    // lives as long as its user.
    manager.ads = &provider;
    engine::SimulatedAdOverlay::Build(AddCanvas("AdOverlayCanvas", nullptr, &scene, kAdOverlaySortingOrder));
}

// Builds the content path from the handler's name: "CurrencyDataHandler" reads
// "Reward/CurrencyDataHandlerIds". Renaming a handler in the table of BuildWallet therefore also
// means renaming its content file.
RewardIdsSO WalletIds(const std::string& handler) {
    return RewardIdsSO::Load(engine::ContentFolder::Default().Open("Reward/" + handler + "Ids"));
}

// Puts the wallet and its handlers on one object, so they start as a single entry of the list,
// then adds the player data and task managers as entries of their own behind it.
void BuildWallet(engine::Scene& scene, std::vector<engine::Weak<ManagerInstanceLoader>>& list) {
    engine::GameObject& walletObject = AddManagerObject("DataManager", scene, LoadingType::Auto, list);
    DataManager& wallet = walletObject.AddComponent<DataManager>();
    struct Entry {
        BaseDataHandler* handler;
        const char* name;
        bool synced;
    };
    // The components are added inside the table itself. Braced initialisers are evaluated from
    // left to right, so the handlers are added in the order of the rows, and DataManager, added
    // above, comes before them all.
    const Entry entries[] = {
        {&walletObject.AddComponent<CurrencyDataHandler>(), "CurrencyDataHandler", true},
        {&walletObject.AddComponent<EnergyDataHandler>(), "EnergyDataHandler", false},
        {&walletObject.AddComponent<EventTokenDataHandler>(), "EventTokenDataHandler", true},
        {&walletObject.AddComponent<CharacterDataHandler>(), "CharacterDataHandler", true},
        {&walletObject.AddComponent<InfiniteEnergyDataHandler>(), "InfiniteEnergyDataHandler", false},
    };
    for (const Entry& entry : entries) {
        // The two energy handlers are the ones kept out of the cloud sync; currency, event tokens
        // and characters take part. Like the ids below, the flag is set while the object is still
        // switched off, so the handler finds it when it wakes.
        entry.handler->isCloudSync = entry.synced;
        entry.handler->rewardIdHelperSO = WalletIds(entry.name);
        // The wallet learns of its handlers only through this list. A new handler needs a row in
        // the table; adding the component alone would leave it outside.
        wallet._dataHandlers.emplace_back(entry.handler);
    }
    AddManagerObject("PlayerGameDataManager", scene, LoadingType::Auto, list)
        .AddComponent<PlayerGameDataManager>();
    // The actions' icons and titles, as the task lists show them.
    AddManagerObject("TaskEngine", scene, LoadingType::Auto, list)
        .AddComponent<TaskEngine>()
        ._taskEngineDataSO =
        engine::ContentFolder::Default().Open("DailyTask/TaskEngineDataSO").Read<TaskEngineDataSO>();
}

/// The paid offers' handlers on the feature object: the timed offers, each
/// on a child of its own, the seasonal bundle and the super-charge packs.
void BuildOffers(engine::GameObject& features) {
    // The offer contents opened here are opened again by BuildOfferViews when the game scene is
    // built. Handlers and popups share no object at this point; they are matched by the ids both
    // sides read from the same files.
    const engine::ContentFolder folder = engine::ContentFolder::Default();
    IAPOffersHandler& timed = features.AddComponent<IAPOffersHandler>();
    for (const IAPOfferContent& content :
         IAPOffersDataSO::Load(folder.Open(IAPOffersDataSO::kContentFile)).offers) {
        // Each offer gets a child object named after its id. The parent is the features object,
        // which is still switched off, so the id and the cards can be set before the offer starts.
        IAPOffer& offer = engine::GameObject::Create(content.id, &features).AddComponent<IAPOffer>();
        offer.id = ComponentId(content.id);
        offer._offerCardDatas = content.cards;
        // Offers are listed in the order of the content file, the same order in which
        // BuildOfferViews makes their popups.
        timed._offers.emplace_back(&offer);
    }
    // Only the item name is needed from this file, so a single field is read and wrapped in a
    // purchase record rather than loading a whole offer description.
    features.AddComponent<ChristmasOfferHandler>().iAPPurchaseDataSO =
        std::make_shared<const IAPPurchaseDataSO>(
            folder.Open("IAPOffers/ChristmasOffer").ReadField<std::string>("itemName"));
    const EnergyOffersDataSO energy = EnergyOffersDataSO::Load(folder.Open(EnergyOffersDataSO::kContentFile));
    SuperChargeOfferHandler& superCharge = features.AddComponent<SuperChargeOfferHandler>();
    // The super and ultra ids must be the ones the two popups are built with; BuildOfferViews
    // takes them from the same two fields of the same content.
    superCharge._superChargeOfferId = ComponentId(energy.superChargeOfferId);
    superCharge._ultraChargeOfferId = ComponentId(energy.ultraChargeOfferId);
    superCharge.superChargePurchaseDataSO =
        std::make_shared<const IAPPurchaseDataSO>(energy.superChargeItemName);
    superCharge.ultraChargePurchaseDataSO =
        std::make_shared<const IAPPurchaseDataSO>(energy.ultraChargeItemName);
}

// Adds two entries: the tutorials, then one shared object for the offers and all the features. The
// features therefore wake in one step and count as one step of the progress bar, however many
// components are added.
void BuildFeatureManagers(engine::Scene& scene, std::vector<engine::Weak<ManagerInstanceLoader>>& list) {
    TutorialManager& tutorials =
        AddManagerObject("TutorialManager", scene, LoadingType::Auto, list).AddComponent<TutorialManager>();
    TutorialBuilder::Configure(engine::ContentFolder::Default(), tutorials);
    // Comes after Configure so that the setting has the last word. It can only switch tutorials
    // off: with the setting on, the flag stays as Configure left it.
    if (!GameSettings::Current().tutorials) tutorials.isTutorialActive = false;
    engine::GameObject& features = AddManagerObject("FeatureManagers", scene, LoadingType::Auto, list);
    BuildOffers(features);
    features.AddComponent<BonusBankHandler>();
    features.AddComponent<TreasureHuntHandler>();
    features.AddComponent<DailyRewardManager>();
    features.AddComponent<DailyTaskManager>();
    features.AddComponent<BalloonRiseHandler>();
    features.AddComponent<FoodTruckEventHandler>();
    features.AddComponent<MergeManiaEventHandler>();
    features.AddComponent<DogRescueEventHandler>();
    features.AddComponent<HalloweenManager>();
    features.AddComponent<HotPlateManager>();
}

// Makes a camera with the values both cameras begin with; BuildStartUp then changes what differs.
// The story camera keeps size 5 and this position, while the board camera is moved and enlarged to
// 7. A change here therefore reaches the board camera only in the fields it does not override.
engine::GameObject& AddCamera(const std::string& name, engine::Scene& scene, float depth) {
    engine::GameObject& eye = engine::GameObject::CreateInScene(name, scene);
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.0f;
    camera.depth = depth;
    camera.backgroundColor = engine::Color(0.55f, 0.78f, 0.62f, 1.0f);
    return eye;
}

/// The loading, transition, network-error and waiting screens, over everything else.
std::vector<engine::Weak<BaseView>> BuildGlobalViews(engine::Scene& scene) {
    // The canvas belongs to the start-up scene, so these screens exist before the game scene is
    // loaded and remain when that scene is added beside it. They go to GlobalUIManager, while the
    // game scene's views go to GameplayUIManager.
    engine::GameObject& canvas = AddCanvas("GlobalCanvas", nullptr, &scene, kGlobalSortingOrder);
    return {&LoadingView::Template(canvas), &TransitionView::Template(canvas),
            &NetworkErrorView::Template(canvas), &InGameLoadingView::Template(canvas),
            &SaveProblemView::Template(canvas)};
}

/// The storage's feature gate: once the level opens the storage, its popup
/// announces it, once per install. An empty object of the board root.
void AddStorageGate(engine::GameObject& root, CoreGameplayManager& core) {
    // An object of its own keeps the gate and its action apart from the board's other components.
    // As a child of the board root it goes away with the board and is made again with the next
    // one.
    engine::GameObject& gate = engine::GameObject::Create("StorageUnlockGate", &root);
    UnlockFeature& feature = gate.AddComponent<UnlockFeature>();
    feature._featureUnlockType = UNLOCK_TYPE::STORAGE;
    ShowViewUnlockAction& action = gate.AddComponent<ShowViewUnlockAction>();
    // The popup belongs to the game scene and the gate to the board, so it is looked up when a
    // board is built. Without a registry the action simply keeps no view.
    if (GameplayUIManager* views = GameplayUIManager::Instance())
        action.baseView = views->TryGet<StorageUnlockView>();
    feature.unlockAction = &action;
    // The board manager gets the gate through this list; the gate's own component does not enter
    // itself here.
    core.unlockFeatures.emplace_back(&feature);
}

/// The collectables of one chain of the special items, lowest level first.
std::vector<std::shared_ptr<CollectableItemDataSO>> Collectables(const BoardContent& content,
                                                                 std::string_view categoryId) {
    std::vector<std::shared_ptr<CollectableItemDataSO>> chain;
    // Content without special items and content without this category both end as an empty chain,
    // so the caller needs no check of its own.
    const CategoryDataSO* category =
        content.specials == nullptr ? nullptr : content.specials->GetCategoryDataSO(categoryId);
    if (category == nullptr) return chain;
    // The category may mix item kinds. Whatever is not a collectable fails the cast and is left
    // out, so the result can be shorter than the category.
    for (const std::shared_ptr<BaseItemDataSO>& item : category->items)
        if (auto collectable = std::dynamic_pointer_cast<CollectableItemDataSO>(item))
            chain.push_back(collectable);
    // Content order is not relied on: items authored with levels 3, 1, 2 come out as 1, 2, 3. The
    // sort is not stable, so items of equal level may come out in either order.
    std::sort(chain.begin(), chain.end(), [](const auto& a, const auto& b) { return a->level < b->level; });
    return chain;
}

}  // namespace

// Registers the three builders for a run on the authored board content. Nothing is built here.
// Because the load sits inside the start-up builder, a restart, which loads that scene again, also
// reads the board content again.
void StartupScene::Register() {
    // The board's content is read as the start-up scene is built: by then the run's content folder is set.
    engine::SceneManager::Register(SceneManager::kStartUpScene, "StartUp", [](engine::Scene& scene) {
        // One load serves both uses: the builder that fills each board, and the content from which
        // the start-up scene takes the discovery book, the package items and the collectables.
        ContentBoard::Checked content = ContentBoard::Load();
        BuildStartUp(scene, ContentBoard::Builder(content), content.board);
    });
    engine::SceneManager::Register(SceneManager::kSecondScene, "Game", BuildGame);
    engine::SceneManager::Register(SceneManager::kRestartScene, "Restart", BuildRestart);
}

// Registers the same three scenes around a board builder of the caller's choice. No board content
// is passed on here, and BuildStartUp and AddContentConfigs skip what they would fill from it when
// the pointer is null. The builder is copied into the lambda, so each start-up, a restart
// included, begins from the same one.
void StartupScene::Register(BoardBuilder board) {
    engine::SceneManager::Register(SceneManager::kStartUpScene, "StartUp",
                                   [board](engine::Scene& scene) { BuildStartUp(scene, board); });
    engine::SceneManager::Register(SceneManager::kSecondScene, "Game", BuildGame);
    engine::SceneManager::Register(SceneManager::kRestartScene, "Restart", BuildRestart);
}

// Builds the start-up scene in three stages. First come the objects that need no turn in the
// loading, such as cameras, toasts and remote records. Then come the manager objects, switched
// off, in start order. Last come the game flow, also switched off, and the ManagerLoader that sets
// the list going. A manager that depends on another belongs below it, and below a Manual one if it
// needs that one's work finished.
void StartupScene::BuildStartUp(engine::Scene& scene, BoardBuilder board,
                                std::shared_ptr<const BoardContent> content) {
    // Built first and outside the list, so it does not wait for the loader. Code without a
    // behaviour of its own starts its routines here, and without a runner those calls only log an
    // error.
    engine::GameObject::CreateInScene("CoroutineRunner", scene).AddComponent<CoroutineRunner>();
    AnimationHandler::AddTo(scene);       // delayed calls and the counters' shared count
    AssetManagerAddressed::AddTo(scene);  // story content: reads the pack catalog as it wakes
    ScenarioReaders::Register();          // how the scenario documents become records
    engine::GameObject::CreateInScene("EventSystem", scene).AddComponent<engine::EventSystem>();
    // The story camera shows the story world of the game scene, behind the home.
    engine::GameObject& metaCamera = AddCamera("Meta Camera", scene, 0.0f);
    StoryBackdrop::Build(scene, metaCamera);
    // An event mask has one bit for each layer: layer 3, for example, would give 1 << 3 = 8. This
    // raycaster sees the story layer alone, so a tap on the board's input layer does not reach the
    // story world through it.
    metaCamera.AddComponent<engine::Physics2DRaycaster>().eventMask =  // the world edit buttons
        engine::LayerMask(1 << StoryBackdrop::kStoryLayer);
    BoardLayers::Name();
    // Depth 1 against the story camera's 0 puts the board's picture over the story. Clearing
    // nothing, set below, is what leaves the story visible wherever the board draws nothing.
    engine::GameObject& gameplayCamera = AddCamera("Main Camera", scene, 1.0f);
    gameplayCamera.tag = "MainCamera";
    gameplayCamera.transform().SetPosition({0.0f, -0.45f, -10.0f});
    gameplayCamera.GetComponent<engine::Camera>()->clearFlags = engine::CameraClearFlags::Nothing;
    // Starts from all layers and takes two out. With layers 3 and 5, for example, (1 << 3) | (1 <<
    // 5) is 40, and ~40 keeps each bit but those two. The story layer is left to the story camera;
    // drawn here too, it would appear a second time at this camera's size.
    gameplayCamera.GetComponent<engine::Camera>()->cullingMask =
        engine::LayerMask(~((1 << StoryBackdrop::kStoryLayer) | (1 << NudgeHand::kNudgeLayer)));
    // Replaces the 5 set by AddCamera, so this camera covers more of the world than the story
    // camera does. The two views therefore differ in scale, and a world position does not fall on
    // the same screen point in both.
    gameplayCamera.GetComponent<engine::Camera>()->orthographicSize = 7.0f;
    // Taps on the board are looked for on its input layer only; sprites on other layers cannot
    // take them from this camera.
    gameplayCamera.AddComponent<engine::Physics2DRaycaster>().eventMask =
        engine::LayerMask(1 << BoardLayers::Input);
    gameplayCamera.AddComponent<CameraHelper>();
    // Set up by hand instead of through AddCanvas because it gets no GraphicRaycaster: a toast
    // must not take the taps meant for what lies under it. Order 50 puts it over the popups (10)
    // and the wallet strip (30), under the global screens (100).
    engine::GameObject& toasts = engine::GameObject::CreateInScene("ToastCanvas", scene);
    toasts.AddComponent<engine::RectTransform>();
    toasts.AddComponent<engine::Canvas>().sortingOrder = 50;
    toasts.AddComponent<engine::CanvasScaler>().referenceResolution = {kCanvasWidth, 960.0f};
    toasts.AddComponent<ToastMessageHandler>()._animationInfos =
        ToastSpriteMap::LoadAll(engine::ContentFolder::Default().Open(ToastSpriteMap::kContentFile));
    ToastHolder::Template(toasts);  // the features' progress toasts
    // One object carries all the remote records. It is passed on below to the services, which give
    // the records their text, and to the events' BindAsset calls, so records have to be added here
    // before those calls.
    engine::GameObject& remoteConfig = engine::GameObject::CreateInScene("RemoteConfig", scene);
    ApplicationUpdateConfig& updateConfig = remoteConfig.AddComponent<ApplicationUpdateConfig>();
    AddContentConfigs(remoteConfig, content.get());
    // Kept in a reference because its target does not exist yet: the energy handler is created
    // with the game flow near the end of this method and linked to the record there.
    EnergyConfig& energyConfig = remoteConfig.AddComponent<EnergyConfig>();
    RemoteConfigSet::AddFeatureRecords(remoteConfig);

    // Filled from here on and moved into ManagerLoader at the end. Its length also sets the
    // progress steps: with 5 entries the loader reports 0, 0.25, 0.5, 0.75 and 1.
    std::vector<engine::Weak<ManagerInstanceLoader>> list;
    // The first entry of the list, so it is awake before any other listed manager starts.
    AddManagerObject("GlobalDataSavingManager", scene, LoadingType::Auto, list)
        .AddComponent<GlobalDataSavingManager>();
    // The view registries come before the time server: a failing server shows the network popup.
    engine::GameObject& registries = AddManagerObject("UIManagers", scene, LoadingType::Auto, list);
    registries.AddComponent<StackHandler>();
    registries.AddComponent<QueueHandler>();
    registries.AddComponent<UIRewardUpdater>();
    registries.AddComponent<GlobalUIManager>().views = BuildGlobalViews(scene);
    // Manual, so the entries below, starting with TimeHandler, do not wake until the server time
    // step has reported done.
    AddManagerObject("ServerDateTimeHandler", scene, LoadingType::Manual, list)
        .AddComponent<ServerDateTimeHandler>();
    AddManagerObject("TimeHandler", scene, LoadingType::Manual, list).AddComponent<TimeHandler>();
    // Stands outside the list and so neither waits for the managers nor holds them up.
    engine::GameObject::CreateInScene("TimeValidator", scene).AddComponent<TimeValidator>()._URL =
        GameSettings::Current().timeCheckUrl;
    ServicesTemplate::BuildAnalytics(AddManagerObject("AnalyticsManager", scene, LoadingType::Auto, list));
    // Every record takes its text once per start: the settings' source, else its shipped default.
    ServicesTemplate::BuildServices(AddManagerObject("ServicesManager", scene, LoadingType::Manual, list),
                                    remoteConfig);
    CameraRefHolder& cameras =
        AddManagerObject("CameraRefHolder", scene, LoadingType::Auto, list).AddComponent<CameraRefHolder>();
    // Both cameras were built above, so the holder has them from the moment it wakes, and managers
    // further down the list can ask it for them.
    cameras.MetaCamera = &metaCamera;
    cameras.GameplayCamera = &gameplayCamera;

    SoundHandler& sound =
        AddManagerObject("SoundHandler", scene, LoadingType::Auto, list).AddComponent<SoundHandler>();
    // Filled while the object is still switched off, so the sounds are in place when the handler
    // wakes.
    sound._soundSOs = SoundSO::LoadAll(engine::ContentFolder::Default().Open(SoundSO::kContentFile));
    // The reminders share the sound handler's settings record; GameManager starts them.
    LocalNotificationManager& reminders =
        AddManagerObject("LocalNotificationManager", scene, LoadingType::Auto, list)
            .AddComponent<LocalNotificationManager>();
    LocalNotificationSet::Build(engine::ContentFolder::Default().Open(LocalNotificationSet::kContentFile),
                                reminders);
    AddManagerObject("InternetChecker", scene, LoadingType::Auto, list).AddComponent<InternetChecker>();
    // The checker comes one entry earlier because it is Auto and is up at once; this manager is
    // Manual and holds the entries below, the sign-in among them, until it reports done.
    AddManagerObject("InternetManager", scene, LoadingType::Manual, list).AddComponent<InternetManager>();

    // The sign-in holds the loading until every provider's silent sign-in has answered;
    // the backend login, on the next object, starts with the kinds that signed in.
    engine::GameObject& account = AddManagerObject("LoginManager", scene, LoadingType::Manual, list);
    PlatformLogin& platform = account.AddComponent<PlatformLogin>();
    platform.platformSignInConfig = PlatformSignInConfig{};
    DeviceIdLogin& device = account.AddComponent<DeviceIdLogin>();
    // The device login refers to the platform login on the same object, so neither outlives the
    // other.
    device.platformLogin = &platform;
    account.AddComponent<MultipleLoginCheckHelper>();
    // Both kinds of login are listed with the platform first. The type is stored beside each
    // pointer, so it has to match the component it stands with.
    account.AddComponent<LoginManager>().logins = {{LoginType::Platform, &platform},
                                                   {LoginType::DeviceId, &device}};
    // Called while the scene is being built, so the service is installed before the BackendManager
    // below, or anything else in the list, wakes.
    BackendManager::InstallService();
    AddManagerObject("BackendManager", scene, LoadingType::Auto, list).AddComponent<BackendManager>();
    AddManagerObject("RateUsManager", scene, LoadingType::Auto, list).AddComponent<RateUsManager>();
    // The ad caps read their remote list, so they come after the services.
    AddManagerObject("AdController", scene, LoadingType::Auto, list)
        .AddComponent<AdController>()
        .LoadContent(engine::ContentFolder::Default().Open(AdController::kContentFile));
    BuildAds(scene, list);

    // Comes after the sign-in and the ads and before everything that reads the player's balance.
    // Moving it down the list would let the shop, the features or the counters wake before the
    // wallet exists.
    BuildWallet(scene, list);
    AddManagerObject("FxItemFactory", scene, LoadingType::Auto, list).AddComponent<FxItemFactory>().content =
        FlightContent::Load(engine::ContentFolder::Default().Open(FlightContent::kContentFile));
    DiscoveryHandler& book =
        AddManagerObject("DiscoveryHandler", scene, LoadingType::Auto, list).AddComponent<DiscoveryHandler>();
    // Without board content the book keeps no discovery data; the handler itself is still added,
    // so its place in the list does not change.
    if (content != nullptr) book._discoveryDataSO = DiscoveryDataSO::FromChains(*content);
    AddManagerObject("InfoPopupHandler", scene, LoadingType::Auto, list).AddComponent<InfoPopupHandler>();
    // Manual: it holds the loading after the wallet and the discovery book have woken, so the
    // entries below, the experience levels and the features among them, start only once it reports
    // its data done.
    AddManagerObject("MainDataManager", scene, LoadingType::Manual, list).AddComponent<MainDataManager>();
    // The counters listen to the loaded wallet and read the clock's day check.
    ServicesTemplate::BuildCounters(
        AddManagerObject("TimeBasedAnalyticsHandler", scene, LoadingType::Auto, list));
    ExperienceLevelManager& levels =
        AddManagerObject("ExperienceLevelManager", scene, LoadingType::Auto, list)
            .AddComponent<ExperienceLevelManager>();
    levels.experienceLevels = ExperienceLevelManager::LoadExperienceLevels(
        engine::ContentFolder::Default().Open(ExperienceLevelManager::kContentFile));
    // Adds the feature objects before the BindAsset calls, so both ends exist when they are
    // joined: the records from AddFeatureRecords and the handlers from here. The handlers are
    // still switched off, so the binding is finished before any of them wakes.
    BuildFeatureManagers(scene, list);
    // The events read the assets their remote records write.
    DogRescueSceneParts::BindAsset(scene, remoteConfig);
    BalloonRiseSceneParts::BindAsset(scene, remoteConfig);
    HalloweenSceneParts::BindAsset(scene, remoteConfig);
    MergeManiaSceneParts::BindAsset(scene, remoteConfig);
    FoodTruckSceneParts::BindAsset(scene, remoteConfig);
    DailyRewardSceneParts::BindAsset(scene, remoteConfig);
    TreasureHuntSceneParts::BindAsset(scene, remoteConfig);
    DailyTaskSceneParts::BindAsset(scene, remoteConfig);
    HotPlateSceneParts::BindAsset(scene, remoteConfig);
    BonusBankSceneParts::BindAsset(scene, remoteConfig);
    // The play days are counted before the shop starts: the package sale reads today's count.
    AddManagerObject("GameOpenCountHandler", scene, LoadingType::Auto, list)
        .AddComponent<GameOpenCountHandler>();
    // The shop's package section sells the board's package items.
    PackagePurchaseHandler& packages =
        AddManagerObject("PackagePurchaseHandler", scene, LoadingType::Auto, list)
            .AddComponent<PackagePurchaseHandler>();
    // Gathers the package items from all special categories, in content order. Items of other
    // kinds fail the cast and are passed over, and without special items the shop's package list
    // stays empty. The cast shares ownership of the board's own records, so nothing is copied and
    // they stay alive as long as the shop holds them.
    if (content != nullptr && content->specials != nullptr)
        for (const std::shared_ptr<CategoryDataSO>& category : content->specials->categoryDataSOs)
            for (const std::shared_ptr<BaseItemDataSO>& item : category->items)
                if (auto package = std::dynamic_pointer_cast<const PackageItemDataSO>(item))
                    packages._packageCategoryDataSO.packageItemDatas.push_back(package);
    // The shop's deal handlers, started in this order; the reminders read the daily deals' rotation.
    engine::GameObject& shop = AddManagerObject("ShopHandler", scene, LoadingType::Auto, list);
    ShopHandler& shopHandler = shop.AddComponent<ShopHandler>();
    // The same file is loaded again in BuildGame for the shop popup. Handlers take the deals from
    // it and the popup takes its exchange values and scroll settings, so an edit to the file
    // reaches both scenes.
    const ShopDealsContent deals =
        ShopDealsContent::Load(engine::ContentFolder::Default().Open(ShopDealsContent::kContentFile));
    StaticDealHandler& packs = shop.AddComponent<StaticDealHandler>();
    packs.gemMultiRewardDataSO = deals.gemPacks;
    packs.noteMultiRewardDataSO = deals.notePacks;
    // Each deal handler is added and then given its part of the content. The whole object is still
    // switched off, so the order within this block is free, as long as the list of handlers below
    // is filled last.
    DailyDealsHandler& daily = shop.AddComponent<DailyDealsHandler>();
    daily.dailyDealsDataSos = deals.dailyDeals;
    FlashSaleHandler& flash = shop.AddComponent<FlashSaleHandler>();
    flash.flashSaleDataSO = deals.flashSale;
    flash.rewardsData = deals.flashRefreshPrices;
    FeaturedItemHandler& featured = shop.AddComponent<FeaturedItemHandler>();
    featured.dealSO = deals.featured;
    PackageSaleHandler& sale = shop.AddComponent<PackageSaleHandler>();
    sale.intervalInDays = deals.intervalInDays;
    sale.starterPackageSaleSO = deals.starterPack;
    sale.packageSaleSos = deals.packages;
    // The handlers are components of the shop's own object, so the pointers last as long as
    // ShopHandler. A new kind of deal needs an entry here as well as its component.
    shopHandler.shopDealHandlers = {&packs, &daily, &flash, &featured, &sale};
    // After the wallet has loaded: payments the store still holds are delivered as it wakes.
    shop.AddComponent<PurchaseFlow>().productsDataSO =
        StoreProductsDataSO::Load(engine::ContentFolder::Default().Open(StoreProductsDataSO::kContentFile));
    // The dividing line of the list. This Manual step reports done only after the second scene has
    // loaded, so managers above it cannot count on finding the game scene's views as they wake,
    // while those below it can. It costs at least the 0.2 second wait before the load.
    AddManagerObject("SceneManager", scene, LoadingType::Manual, list).AddComponent<SceneManager>();
    // Placed below SceneManager because its update popup is one of the game scene's views. Its
    // record was added to the remote object at the top of this method and is handed over here.
    AddManagerObject("ApplicationUpdateManager", scene, LoadingType::Manual, list)
        .AddComponent<ApplicationUpdateManager>()
        .config = &updateConfig;
    // The tester tools' gate reads the remote record once the fetch has had its say.
    DebugSceneParts::BuildStartUp(scene,
                                  AddManagerObject("DebugUtilityHandler", scene, LoadingType::Manual, list));
    // After the second scene: the terms view lives in its registry.
    AddManagerObject("PrivacyPolicyManager", scene, LoadingType::Manual, list)
        .AddComponent<PrivacyPolicyManager>();
    // The story: its loading is done once the player's scenario shows.
    LumaroManager::Build(AddManagerObject("LumaroManager", scene, LoadingType::Manual, list));
    engine::GameObject::CreateInScene("MetaVisitHandler", scene).AddComponent<MetaVisitHandler>();

    // The game flow is switched off but, unlike the managers, not put in the list: ManagerLoader
    // never switches it on. The object goes to GameFlowGate further down instead.
    engine::GameObject& gameObject = engine::GameObject::CreateInScene("GameManager", scene);
    gameObject.SetActive(false);
    GameManager& manager = gameObject.AddComponent<GameManager>();
    // The energy refill starts with the game flow, once the wallet has loaded
    // and its remote record has had its say over the content's values.
    GameEnergyHandler& energy = gameObject.AddComponent<GameEnergyHandler>();
    // Sets the content's own energy values as the starting point, so there are usable values even
    // when the remote record has nothing to say.
    energy.energyDataSO =
        EnergyDataSO::Load(engine::ContentFolder::Default().Open(EnergyDataSO::kContentFile));
    // Closes the link left open when the record was added: the record can now reach the handler
    // although the handler's object is still switched off.
    energyConfig._energyData = &energy;
    // The board is stored as a template, not built here. The builder is moved because this is its
    // last use in the method.
    manager._coreGamePlayManager = BoardTemplate(std::move(board));
    // The callbacks given to GameManager look their target up at each call instead of holding it.
    // The wallet strip, for one, belongs to the game scene, which does not exist while this runs;
    // if a target is absent the call does nothing.
    manager.topBarInit = [] {
        if (TopBar* bar = GameplayUIManager::GetView<TopBar>()) bar->Init();
    };
    manager.tryShowRateUs = [](int level) {
        if (RateUsManager* rateUs = RateUsManager::Instance()) rateUs->TryShowRateUs(level);
    };
    manager.localNotificationsInit = [] {
        if (LocalNotificationManager* reminders = LocalNotificationManager::Instance()) reminders->Init();
    };
    // Leaving the board brings the story back (and its first frame shows it).
    manager.coreGameplayExit.AddListener(&manager, [] {
        // Two steps may come up empty: there may be no story manager, or it may carry no
        // interactor. In either case leaving the board goes on without the story's part.
        if (LumaroManager* story = LumaroManager::Instance())
            if (MetaInteractor* interactor = story->GetComponent<MetaInteractor>())
                interactor->OnCoreGameplayExit();
    });
    manager.setTopBarAddButtons = [](bool energy, bool gem, bool note) {
        if (TopBar* bar = GameplayUIManager::GetView<TopBar>()) bar->SetTopBarAddButtons(energy, gem, note);
    };
    engine::GameObject::CreateInScene("GameFlowGate", scene).AddComponent<GameFlowGate>().gameFlow =
        &gameObject;

    // Built last because it sets everything in motion: once it wakes, managers start to be
    // switched on, and whatever they look for in this scene has to be there.
    engine::GameObject& loaderObject = engine::GameObject::CreateInScene("ManagerLoader", scene);
    // ManagerLoader starts its routine as it wakes, and the routine takes the number of entries at
    // its start. The object stays off until the list is in place; woken with an empty list it
    // would start no manager at all.
    loaderObject.SetActive(false);
    loaderObject.AddComponent<ManagerLoader>().managers = std::move(list);
    loaderObject.SetActive(true);
}

// Adds the two records that draw on content as well as on remote text. Both are added even without
// board content, so whoever asks the remote object for them finds them; only their values then
// stay as they were made.
void StartupScene::AddContentConfigs(engine::GameObject& records, const BoardContent* content) {
    const engine::ContentFolder folder = engine::ContentFolder::Default();
    BubbleConfig& bubbles = records.AddComponent<BubbleConfig>();
    // The bubble file is optional: if it is absent, the record keeps the container it was created
    // with instead of failing on the open.
    if (folder.Exists(BubbleDataSO::kContentFile))
        bubbles.dataContainer =
            std::make_shared<BubbleDataSO>(BubbleDataSO::Load(folder.Open(BubbleDataSO::kContentFile)));
    CollectableItemConfig& collectables = records.AddComponent<CollectableItemConfig>();
    if (content == nullptr) return;
    // Finds the highest item level on the board. The value is only ever raised: starting from 1,
    // items of level 3, 7 and 5 leave 7. The loop reads each category and item directly, so the
    // content must hold no null entries.
    if (content->items != nullptr)
        for (const std::shared_ptr<CategoryDataSO>& category : content->items->categoryDataSOs)
            for (const std::shared_ptr<BaseItemDataSO>& item : category->items)
                bubbles.highestBubbleLevel = std::max(bubbles.highestBubbleLevel, item->level);
    // Picks the coin and energy chains out of the special items by their currency ids. Content
    // without such a chain gives an empty list here.
    collectables.coinsItemDataSOs = Collectables(*content, CurrencyConstants::COIN);
    collectables.energyItemDataSOs = Collectables(*content, CurrencyConstants::ENERGY);
}

// Builds everything the player sees beside the start-up scene: the story world, the popups, the
// wallet strip, the view registry, the dialogues and the tutorials. Most popups share one canvas,
// where a view made later lies over those made before, so the order of the Template calls is the
// stacking order and not a matter of taste.
void StartupScene::BuildGame(engine::Scene& scene) {
    engine::GameObject& canvas = AddCanvas("GameplayCanvas", nullptr, &scene, 10);

    // The story world behind the home: the environments the story camera shows, and their tabs.
    LumaroEnvironmentHandler& environments = StoryWorldTemplate::Build(scene);
    // The first view on the canvas, so all the popups made after it cover it. Later steps also use
    // it as the parent for the download button, the edit controls and the events' entry points.
    HomePanel& home = HomePanel::Template(canvas);
    // The bar lives on the home but switches between environments, so it needs both objects and
    // can only be built once the two exist.
    StoryWorldTemplate::BuildBar(home.gameObject(), environments.gameObject());
    BufferingScreen& buffering = BufferingScreen::Template(canvas);
    XpLevelCompleteView& levelUp = XpLevelCompleteView::Template(canvas);
    // Rewards already paid by a feature, shown over the board before they fly to their counters.
    CommonRewardView& commonRewards = CommonRewardViewBuilder::Make(canvas);
    // The episode list covers the home; the download popup stands over it.
    ScenarioChoiceView& episodes = ScenarioChoiceView::Template(canvas);
    DownloadButtonHomePanel::Template(home.gameObject(), {60.0f, 330.0f});
    DownloadProgressView& downloadProgress = DownloadProgressView::Template(canvas);
    // A hold on the story behind the home opens edit mode and its strip.
    environments.editButtonsController = &EditButtonsController::Template(home.gameObject());
    EditButtonsControllerView& editStrip = EditButtonsControllerView::Template(canvas);
    // The system popups, over the home and the main popups above.
    TaskView& tasks = TaskView::Template(canvas);
    // These story popups are kept in references because they enter the registry later, in a
    // separate step. A view that is only built and never added there cannot be found through
    // GameplayUIManager.
    ChoiceView& choices = ChoiceView::Template(canvas);
    ChoiceUnlockConfirmationView& unlockChoice = ChoiceUnlockConfirmationView::Template(canvas);
    NotEnoughCoinView& notEnoughCoins = NotEnoughCoinView::Template(canvas);
    NoteIntroductionView& noteIntroduction = NoteIntroductionView::Template(canvas);
    DialogueView& dialogues = DialogueView::Template(canvas);
    // A finished scenario's rewards in a gift box, queued after its reveal.
    RevealRewardView& revealRewards = RevealRewardView::Template(canvas);
    SettingView& settings = SettingView::Template(canvas);
    RateUsView& rateUs = RateUsView::Template(canvas);
    ConfirmationView& confirmation = ConfirmationView::Template(canvas);
    CreditsView& credits = CreditsView::Template(canvas);
    // Asked for by a dialogue and by the settings' name button: over both.
    PlayerNameInputView& playerName = PlayerNameInputView::Template(canvas);
    NoAdAvailableView& noAd = NoAdAvailableView::Template(canvas);
    QuitGameView& quit = QuitGameView::Template(canvas);
    TermsAndConditionView& terms = TermsAndConditionView::Template(canvas);
    // Opened from the XP counter: the points towards the next level and its claim.
    XpLevelProgressView& progress = XpLevelProgressView::Template(canvas);
    // Opened by a tap on a source without energy, the energy "+" and a failed energy payment.
    EnergyPurchaseView& energy = EnergyPurchaseView::Template(canvas);
    // The first sight of a new source, and the storage's opening at its level.
    SourceDiscoveryView& discovery = SourceDiscoveryView::Template(canvas);
    StorageUnlockView& storageUnlock = StorageUnlockView::Template(canvas);
    // The item chain popup, opened from the info bar, the order items and the reward choices.
    ItemInfoView& itemInfo = ItemInfoView::Template(
        canvas, ItemInfoLayout::Load(engine::ContentFolder::Default().Open(ItemInfoLayout::kContentFile)));
    HowToProducePopUp& howToProduce = HowToProducePopUp::Template(canvas);
    // The cloud save's choice when another device saved different progress.
    DataConflictView& conflict = DataConflictView::Template(canvas);
    DataSyncView& sync = DataSyncView::Template(canvas);
    // A story download that ends while the player is on the board.
    DownloadCompleteView& downloadComplete = DownloadCompleteView::Template(canvas);
    // Built at this point so that the offers lie over the popups above and under the shop, but
    // registered later with the rest. Position on the canvas and position in the registry are
    // independent of each other.
    std::vector<engine::Weak<BaseView>> offerViews = BuildOfferViews(canvas);
    // The shop, opened from the home's Shop button, the plus buttons and a short gem payment.
    ShopView& shopView = ShopView::Template(canvas);
    // The popup shares the unlock gate of the home's Shop button, so button and popup follow the
    // same condition.
    shopView.unlockFeature = home.shopButtonUnlock;
    {
        // The inner block limits the loaded deals to the few lines that copy from them; the
        // handlers of the start-up scene hold their own copy of the file's content.
        const ShopDealsContent deals =
            ShopDealsContent::Load(engine::ContentFolder::Default().Open(ShopDealsContent::kContentFile));
        shopView.coinValue = deals.coinValue;
        shopView.gemValue = deals.gemValue;
        shopView.noteValue = deals.noteValue;
        shopView.scrollTime = deals.scrollTime;
        shopView.animationCurve = deals.animationCurve;
    }

    // The wallet strip stands over the home and the board alike, below the popups.
    engine::GameObject& topBarCanvas = AddCanvas("TopBarCanvas", nullptr, &scene, kTopBarSortingOrder);
    // Made from a template on a canvas of its own. At order 30 it stands over the whole popup
    // canvas (10), so the counters stay visible while a popup is open.
    TopBar* topBar = engine::Instantiate(TopBarTemplate::Make(), &topBarCanvas).GetComponent<TopBar>();

    // The start-up's update check opens this while the loading screen still stands: above it.
    engine::GameObject& updateCanvas = AddCanvas("UpdateCanvas", nullptr, &scene, kGlobalSortingOrder + 10);
    // Its canvas has order 100 + 10 = 110, which is over the loading screen at 100 and still under
    // the ad canvas at 900.
    ApplicationUpdateView& update = ApplicationUpdateView::Template(updateCanvas);

    // The registry is an object of this scene, so it appears and disappears with the views it
    // lists. The start-up managers find it through GameplayUIManager::Instance(), which is empty
    // until this scene has been built.
    engine::GameObject& registry = engine::GameObject::CreateInScene("GameplayUIManager", scene);
    registry.AddComponent<GameplayUIManager>().views = {
        &home,     &update,    &buffering,     &levelUp,          &progress, topBar,        &commonRewards,
        &tasks,    &settings,  &rateUs,        &confirmation,     &credits,  &noAd,         &quit,
        &energy,   &discovery, &storageUnlock, &itemInfo,         &terms,    &howToProduce, &dialogues,
        &conflict, &sync,      &episodes,      &downloadProgress, &editStrip};
    GameplayUIManager& views = *registry.GetComponent<GameplayUIManager>();
    // The offer popups come as a list of varying length, one for each authored offer and a few
    // fixed ones, so they are appended rather than named in the table above.
    views.views.insert(views.views.end(), offerViews.begin(), offerViews.end());
    views.views.emplace_back(&shopView);
    views.views.insert(views.views.end(), {&choices, &unlockChoice, &notEnoughCoins, &noteIntroduction});
    views.views.emplace_back(&downloadComplete);
    views.views.emplace_back(&playerName);
    views.views.emplace_back(&revealRewards);
    // Each BuildGame call does two jobs: it builds the event's popups on the canvas, over all
    // those made so far, with its entry point on the home, and it returns the views to register.
    // Dropping the returned value would leave popups that nobody can look up.
    views.views.emplace_back(&BalloonRiseSceneParts::BuildGame(scene, canvas, home.gameObject()));
    for (const engine::Weak<BaseView>& view : MergeManiaSceneParts::BuildGame(canvas, home.gameObject()))
        views.views.push_back(view);
    for (const engine::Weak<BaseView>& view : HalloweenSceneParts::BuildGame(canvas, home.gameObject()))
        views.views.push_back(view);
    for (const engine::Weak<BaseView>& view : FoodTruckSceneParts::BuildGame(canvas, home.gameObject()))
        views.views.push_back(view);
    for (const engine::Weak<BaseView>& view : DailyRewardSceneParts::BuildGame(canvas, home.gameObject()))
        views.views.push_back(view);
    for (const engine::Weak<BaseView>& view : TreasureHuntSceneParts::BuildGame(canvas, home.gameObject()))
        views.views.push_back(view);
    views.views.emplace_back(&DebugSceneParts::BuildGame(canvas, home));
    // This event returns exactly two views, its play screen and its end screen, so they are
    // unpacked by name instead of looped over.
    auto [dogRescuePlay, dogRescueEnd] = DogRescueSceneParts::BuildGame(canvas, home.gameObject());
    views.views.insert(views.views.end(), {dogRescuePlay, dogRescueEnd});
    for (const engine::Weak<BaseView>& view : DailyTaskSceneParts::BuildGame(canvas))
        views.views.push_back(view);
    for (const engine::Weak<BaseView>& view : HotPlateSceneParts::BuildGame(canvas, home.gameObject()))
        views.views.push_back(view);
    for (const engine::Weak<BaseView>& view : BonusBankSceneParts::BuildGame(canvas, home.gameObject()))
        views.views.push_back(view);
    // Has to follow the last addition to the list, so that the mapping covers all views. A new
    // view belongs above this line. The store sheet built next is deliberately not among them: it
    // has a canvas of its own at 100 - 5 = 95 and is not entered in the registry.
    views.MapViews();

    // The store's confirmation sheet stands over everything but the loading screens.
    StorePurchaseSheet::Template(AddCanvas("StoreSheetCanvas", nullptr, &scene, kGlobalSortingOrder - 5));

    // The trees, speakers and colours of the story's dialogues; the scenario loaders feed it.
    engine::GameObject& dialogueObject = engine::GameObject::CreateInScene("DialogueManager", scene);
    // Switched off while the content is loaded and on again afterwards, so the manager does not
    // wake before it has its trees and speakers. ManagerLoader does not list this object, which is
    // why the scene switches it on itself.
    dialogueObject.SetActive(false);
    dialogueObject.AddComponent<DialogueManager>().LoadContent(
        engine::ContentFolder::Default().Open(DialogueManager::kContentFile),
        engine::ContentFolder::Default());
    dialogueObject.SetActive(true);

    // Comes last because tutorials point at parts of the screens built above.
    BuildTutorials(scene);
}

// Builds the popups of the paid offers and returns them for the registry. The handlers were made
// by BuildOffers from the same content files, and the offer id given to each popup is what ties it
// to its handler.
std::vector<engine::Weak<BaseView>> StartupScene::BuildOfferViews(engine::GameObject& canvas) {
    const engine::ContentFolder folder = engine::ContentFolder::Default();
    std::vector<engine::Weak<BaseView>> views;
    // One popup for each offer in the file. An offer added to the content thus gets its handler in
    // the start-up scene and its popup here without a change to the code.
    for (const IAPOfferContent& offer :
         IAPOffersDataSO::Load(folder.Open(IAPOffersDataSO::kContentFile)).offers)
        views.emplace_back(&IAPOfferView::Template(canvas, offer.id, offer.title));
    views.emplace_back(&ChristmasOfferView::Template(canvas));
    const EnergyOffersDataSO energy = EnergyOffersDataSO::Load(folder.Open(EnergyOffersDataSO::kContentFile));
    // The container is kept in a local until the method returns, because figure below is a plain
    // pointer obtained from it and both popups are built with that pointer.
    std::shared_ptr<const CharacterRigContainer> figures =
        CharacterRigContainer::Load(folder.Open(CharacterRigContainer::kContentFile), folder);
    // An empty character id means no figure: the popups are then given null and the container is
    // not asked.
    const engine::Template* figure =
        energy.characterId.empty() ? nullptr : figures->GetCharacterRig(energy.characterId);
    SuperChargeOfferPopup& superCharge =
        SuperChargeOfferPopup::Template(canvas, energy.superChargeOfferId, "Super Charge", figure);
    SuperChargeOfferPopup& ultraCharge =
        SuperChargeOfferPopup::Template(canvas, energy.ultraChargeOfferId, "Ultra Charge", figure);
    // Both popups show the same figure, so they also play the same animation.
    superCharge.animationId = ultraCharge.animationId = energy.animationId;
    views.emplace_back(&superCharge);
    views.emplace_back(&ultraCharge);
    // Turns the authored cards into shop items, one for each card and in the same order, each with
    // its rewards and a purchase record made from the card's item name.
    std::vector<ShopIAPItemDataSO> items;
    for (const OfferCardData& card : energy.energyOfferCards)
        items.push_back({card.rewardDatas, std::make_shared<const IAPPurchaseDataSO>(card.itemName)});
    EnergyOffer& decoy = EnergyOffer::Template(canvas, items);
    views.emplace_back(&decoy);
    // Its remote switch removes it; the record may have read its text before this scene was built.
    RemoteConfigServiceManager* remote = RemoteConfigServiceManager::Instance();
    // Without the remote manager, or without this record, the popup simply stays: switching it off
    // takes an explicit value from the record.
    if (EnergyOfferConfig* config = remote != nullptr ? remote->GetConfig<EnergyOfferConfig>() : nullptr) {
        // The link is made whatever the switch says now, so the record can still reach the popup
        // if its text is read later.
        config->energyOffer = &decoy;
        // Covers a record that read its text before there was a popup to remove. The popup is
        // already in the list being returned, which is fine because the entry is a Weak handle and
        // reads as empty once the view is destroyed.
        if (!config->configData.isEnable) engine::Destroy(decoy);
    }
    return views;
}

// Builds the tutorial stage, then the tutorials that use it, then the nudges. The order matters:
// the tutorials receive the stage and its overlay by name, so both must exist before BuildAll
// runs.
void StartupScene::BuildTutorials(engine::Scene& scene) {
    // The stage stands over every popup and the wallet strip, under the loading screens' canvas order.
    engine::GameObject& canvas =
        AddCanvas("TutorialCanvas", nullptr, &scene, TutorialElementHandler::kSortingOrder);
    TutorialElementHandler& stage = TutorialElementHandler::Template(canvas);
    // The search includes inactive children, since the overlay may be hidden while no tutorial is
    // using it.
    TutorialItemMovementHandler* overlay = canvas.GetComponentInChildren<TutorialItemMovementHandler>(true);
    TutorialBuilder::SharedTargets shared;
    // The names are keys under which the tutorials find these shared parts. Each entry holds a
    // Weak handle to the component beside a plain pointer to the same object, so its end can be
    // noticed through the handle.
    shared["stage"] = {engine::Weak<engine::Component>(&stage), &stage};
    // Without an overlay there is no entry at all rather than an entry with a null pointer.
    if (overlay != nullptr) shared["overlay"] = {engine::Weak<engine::Component>(overlay), overlay};
    engine::GameObject& tutorials = engine::GameObject::CreateInScene("Tutorials", scene);
    TutorialBuilder::BuildAll(engine::ContentFolder::Default(), tutorials, shared);
    // The nudge hand has a layer of its own, which BuildStartUp takes out of the main camera's
    // culling mask.
    NudgeHandler::Build(scene, engine::ContentFolder::Default());
}

// The scene holds this one object and nothing else. RestartManager does its work as it wakes: it
// runs the static resets and loads the start-up scene, so anything added here would live only
// until that load completes.
void StartupScene::BuildRestart(engine::Scene& scene) {
    engine::GameObject::CreateInScene("RestartManager", scene).AddComponent<RestartManager>();
}

engine::Template StartupScene::BoardTemplate(BoardBuilder board) {
    return engine::Template{
        "CoreGameplay", [board](engine::GameObject& root) {
            CoreGameplayManager& core = root.AddComponent<CoreGameplayManager>();
            OverrideDataParser& parser = root.AddComponent<OverrideDataParser>();
            // Read each time a board is built, since the parser belongs to the board and goes away
            // with it.
            parser.forceRewardBinds = OverrideDataParser::LoadForceRewardBinds(
                engine::ContentFolder::Default().Open(OverrideDataParser::kContentFile));
            core.dataParser = &parser;
            // The story hides while the board is open.
            core.onGameplayStartEvent.AddListener(&core, [] {
                // The story is looked up when the board starts, not when it is built, and the
                // board starts without it if there is none.
                if (LumaroManager* story = LumaroManager::Instance()) story->OnGameplayStart();
            });

            // The canvas hangs below the board root and has no scene of its own, so it is removed
            // together with the board.
            engine::GameObject& canvas = AddCanvas("BoardCanvas", &root, nullptr, kBoardCanvasSortingOrder);
            core._canvas = canvas.GetComponent<engine::Canvas>();
            GameplayView& screen = GameplayView::Template(canvas);
            engine::GameObject& screenObject = screen.gameObject();
            GameplayLayoutHandler& layout = GameplayLayoutHandler::Attach(root, screenObject);
            // The layout may come without a strip to hold the task button; the board then has no
            // such button.
            if (engine::RectTransform* strip = layout._rectTransform.Get()) CoreTaskButton::Template(*strip);
            // The events hang their parts into the layout, so these calls have to follow Attach.
            BalloonRiseSceneParts::BuildBoard(layout);
            HalloweenSceneParts::BuildBoard(layout);
            FoodTruckSceneParts::BuildBoard(layout);
            DogRescueSceneParts::BuildBoard(layout);
            core.affectedTransforms = {&screenObject};

            // The gate is entered before the board's builder runs, so a board that adds gates of
            // its own finds this one already in the list.
            AddStorageGate(root, core);
            // An empty builder is allowed and gives a board with just the shared parts. The checks
            // below rely on running after this call: only then is it known what the board brought
            // itself.
            if (board) board(root, core);
            DebugSceneParts::BuildBoard(root, screenObject);
            // One board view registry: the board's own when it brings one.
            CoreUIManager* registry = root.GetComponentInChildren<CoreUIManager>(true);
            // Added only if the search, which includes inactive children, found none. A second
            // registry would split the views, and a lookup in one would miss those in the other.
            if (registry == nullptr) registry = &root.AddComponent<CoreUIManager>();
            registry->views.emplace_back(&screen);
            DailyTaskSceneParts::BuildBoard(*registry, layout, screenObject);
            // A board built without its orders still has an order level to read.
            if (root.GetComponentInChildren<CoreLevelManager>(true) == nullptr) {
                // Sits on the root beside the level manager that uses it, so both end together. If
                // the board has brought a level manager, neither is added.
                CloudLevelDataSaveStrategy& levelSave = root.AddComponent<CloudLevelDataSaveStrategy>();
                levelSave.id = ComponentId("COREGAME_LEVEL_DATA_KEY");
                root.AddComponent<CoreLevelManager>().cloudLevelDataSaveStrategy = &levelSave;
            }
        }};
}

}  // namespace game
