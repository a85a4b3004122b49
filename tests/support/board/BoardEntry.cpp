/*
 * Registers and builds a test scene for the board, then brings the board up in stages. BuildScene
 * makes the camera, event system and managers, and puts a BoardEntry on the root object. That
 * entry's Start calls StartCoreGameplay, which instantiates the board, attaches the orders if
 * there are any, and starts the InitManagers coroutine. After three frames the coroutine runs
 * InitializeBoard, which reaches the managers through their Instance calls rather than through the
 * entry.
 */
#include "tests/support/board/BoardEntry.h"

#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2DRaycaster.h"
#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/DataManagement/PlayerGameDataManager.h"
#include "game/MainGame/DragAndDrop/BoardItemMover.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/BoardAreaManager.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/CameraHelper.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"
#include "game/MainGame/Managers/CameraRefHolder.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "game/MainGame/Nudge/NudgeHand.h"
#include "game/MainGame/Reward/Managers/DataManagers/CurrencyDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/EnergyDataHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/OrderStripBuilder.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

// Puts a handler of type H on the wallet's own object and lists it in _dataHandlers. Ids and
// amounts go into two parallel lists, so index i of rewardIds belongs to index i of defaultValue:
// with Coin 100 and Gem 20, index 1 holds Gem and 20. Both lists must grow together.
template <class H>
void AddHandler(DataManager& wallet, bool synced, std::initializer_list<std::pair<const char*, int>> ids) {
    H& handler = wallet.gameObject().AddComponent<H>();
    handler.isCloudSync = synced;
    for (const auto& [rewardId, amount] : ids) {
        handler.rewardIdHelperSO.rewardIds.emplace_back(rewardId);
        handler.rewardIdHelperSO.defaultValue.push_back(amount);
    }
    wallet._dataHandlers.emplace_back(&handler);
}

}  // namespace

void BoardEntry::Register(int buildIndex) {
    // The lambda runs per scene build, so content is read from the default folder each time and
    // not at registration.
    engine::SceneManager::Register(buildIndex, "Board", [](engine::Scene& scene) {
        auto content =
            std::make_shared<const BoardContent>(BoardContent::Load(engine::ContentFolder::Default()));
        // The orders are set after BuildScene because the entry doesn't exist before it. They must
        // be in place by the entry's Start, since StartCoreGameplay looks at them once. A scene
        // made by calling BuildScene directly has no orders unless the caller sets them.
        BuildScene(scene, content);
        // The orders over the board: their content, read once with the board's.
        if (BoardEntry* entry = engine::World::Current()->FindObjectOfType<BoardEntry>())
            entry->orders =
                std::make_shared<const OrdersContent>(OrdersContent::Load(engine::ContentFolder::Default()));
    });
}

void BoardEntry::BuildScene(engine::Scene& scene, std::shared_ptr<const BoardContent> content) {
    BoardLayers::Name();
    engine::GameObject& root = engine::GameObject::CreateInScene("Game", scene);

    engine::GameObject& eye = engine::GameObject::Create("Main Camera", &root);
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0.0f, -0.45f, -10.0f});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.backgroundColor = engine::Color(0.47f, 0.62f, 0.45f, 1.0f);
    camera.orthographicSize = 7.0f;
    // Clearing one bit leaves the other layers visible to this camera.
    camera.cullingMask = engine::LayerMask(~(1 << NudgeHand::kNudgeLayer));  // the hint's own camera draws it
    // The opposite kind of mask: a single set bit, so pointer raycasts hit the board's input layer
    // and nothing else.
    eye.AddComponent<engine::Physics2DRaycaster>().eventMask = engine::LayerMask(1 << BoardLayers::Input);
    eye.AddComponent<CameraHelper>();
    engine::GameObject::Create("EventSystem", &root).AddComponent<engine::EventSystem>();

    engine::GameObject& managers = engine::GameObject::Create("Managers", &root);
    engine::GameObject::Create("CameraRefHolder", &managers).AddComponent<CameraRefHolder>().GameplayCamera =
        &eye;
    // Starting amounts of a new player until the wallet's content exists.
    DataManager& wallet = engine::GameObject::Create("DataManager", &managers).AddComponent<DataManager>();
    // Must come after the wallet's AddComponent, as the handlers join the same object.
    AddHandler<CurrencyDataHandler>(
        wallet, true, {{"Coin", 100}, {"Gem", 20}, {"Note", 0}, {"XP Point", 0}, {"XP Level", 1}});
    AddHandler<EnergyDataHandler>(wallet, false, {{"Energy", 100}});
    engine::GameObject::Create("GamePlayDataManager", &managers).AddComponent<PlayerGameDataManager>();
    engine::GameObject::Create("FxItemFactory", &managers).AddComponent<FxItemFactory>().content =
        FlightContent::Load(engine::ContentFolder::Default().Open(FlightContent::kContentFile));
    engine::GameObject::Create("DiscoveryHandler", &managers).AddComponent<DiscoveryHandler>();
    // Toasts of the whole run rise on a canvas of their own, above the board's.
    engine::GameObject& toasts = engine::GameObject::Create("ToastCanvas", &root);
    toasts.AddComponent<engine::RectTransform>();
    toasts.AddComponent<engine::Canvas>().sortingOrder = 50;
    toasts.AddComponent<engine::CanvasScaler>().referenceResolution = {540.0f, 960.0f};
    toasts.AddComponent<ToastMessageHandler>()._animationInfos =
        ToastSpriteMap::LoadAll(engine::ContentFolder::Default().Open(ToastSpriteMap::kContentFile));
    // The coordinator wakes last: it loads every data manager made before it.
    engine::GameObject::Create("MainDataManager", &managers).AddComponent<MainDataManager>();

    // On the root, beside no manager, so the entry shares the lifetime of the whole "Game" tree.
    BoardEntry& entry = root.AddComponent<BoardEntry>();
    entry.content = std::move(content);
}

// Each step checks its own target for null, so a board without, say, an order handler skips that
// step and still runs the later ones. It doesn't touch the initialized flag; InitManagers sets
// that.
void BoardEntry::InitializeBoard() {
    if (ItemsFactory* factory = ItemsFactory::Instance()) factory->Initialize();
    if (BoardDataHandler* data = BoardDataHandler::Instance()) data->Initialize();
    if (BoardManager* board = BoardManager::Instance()) board->Initialize();
    if (BoardAreaManager* areas = BoardAreaManager::Instance()) areas->UnlockCells();
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->Initialize();
    if (GameStorageHandler* storage = GameStorageHandler::Instance()) storage->Initialize();
    if (ItemMergeHintManager* hint = ItemMergeHintManager::Instance()) hint->Initialize();
    if (BoardManager* board = BoardManager::Instance()) {
        // The mover is searched for from two levels above the board manager's object. If either
        // ancestor is absent, the step is skipped.
        if (engine::GameObject* root =
                board->gameObject().parent() ? board->gameObject().parent()->parent() : nullptr) {
            if (BoardItemMover* mover = root->GetComponentInChildren<BoardItemMover>()) mover->Initialize();
        }
    }
    if (CharacterGiftView* gifts = CoreUIManager::GetView<CharacterGiftView>()) gifts->Initialize();
}

// With null content this returns before anything is made: initialized stays false and
// onInitComplete is never called.
void BoardEntry::StartCoreGameplay(std::function<void()> onInitComplete) {
    if (content == nullptr) return;
    // The orders are attached to this new instance, which is why the reference is kept.
    engine::GameObject& board = engine::Instantiate(BoardBuilder::Make(*content));
    // The orders join the board before its set-up runs.
    if (orders != nullptr) OrderStripBuilder::Attach(board, *orders);
    StartCoroutine(InitManagers(std::move(onInitComplete)));
}

// The callback is taken by value so that it lives in the coroutine's frame across the waits; a
// reference would dangle once StartCoreGameplay returns.
engine::Routine BoardEntry::InitManagers(std::function<void()> onInitComplete) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    InitializeBoard();
    // Set before the 0.2 s wait, so code polling this flag can go on while onInitComplete has yet
    // to run.
    initialized = true;
    co_await engine::WaitSeconds(0.2f);
    if (onInitComplete) onInitComplete();
}

}  // namespace game
