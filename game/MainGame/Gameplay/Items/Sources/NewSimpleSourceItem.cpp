#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Ad/RewardAdData.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/FX/ItemSpawnAnimation.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/SpawnItemByEnergyTriggerData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/Gameplay/Items/Sources/OrderLevel.h"
#include "game/MainGame/Gameplay/Items/Sources/SpecialItemSpawnFeederByEnergy.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UI/Timer.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

constexpr const char* kEnergy = "Energy";

double NowMoment() {
    return TimeExtensions::GetTotalSeconds(CustomTime::UtcNow());
}

/// The energy handler's enough-check; the wallet's own amount while no handler runs.
bool HaveEnoughEnergy() {
    if (GameEnergyHandler* energy = GameEnergyHandler::Instance()) return energy->HaveEnoughEnergy();
    DataManager* wallet = DataManager::Instance();
    return wallet != nullptr && wallet->GetRewardValue(kEnergy) >= 1;
}

}  // namespace

std::unique_ptr<engine::Component> NewSimpleSourceItem::Clone() const {
    auto copy = std::make_unique<NewSimpleSourceItem>();
    copy->spriteRenderer = spriteRenderer;
    copy->col = col;
    copy->_timer = _timer;
    copy->readyEffect = readyEffect;
    copy->_maxTick = _maxTick;
    copy->_animator = _animator;
    copy->_sourceAvailableIdleAnim = _sourceAvailableIdleAnim;
    copy->_sourceUnavailableIdleAnim = _sourceUnavailableIdleAnim;
    return copy;
}

// ---- creating and loading ----

void NewSimpleSourceItem::MakeTimer() {
    _simpleSourceTimer = std::make_unique<SimpleSourceTimer>();
    engine::Weak<NewSimpleSourceItem> weak(this);
    startTimerToken_ = _simpleSourceTimer->onStartTimer.Add([weak](int seconds) {
        if (NewSimpleSourceItem* self = weak.Get()) self->OnStartTime(seconds);
    });
    levelChangeToken_ = _simpleSourceTimer->onLevelChange.Add([weak] {
        if (NewSimpleSourceItem* self = weak.Get()) self->InitTimer();
    });
}

void NewSimpleSourceItem::InitTimer() {
    const int level = CurrentOrderLevel();
    _simpleSourceTimer->Init(GetItemTimerDataListByLevel(level), TimerDataVersion(), level);
}

void NewSimpleSourceItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    definition_ = std::move(definition);
    _newSimpleSourceItemDataSO = dynamic_cast<const NewSimpleSourceItemDataSO*>(definition_.get());
    if (_newSimpleSourceItemDataSO == nullptr)
        throw std::logic_error("source: " + ItemId() + " has no energy-source definition");
    _newSimpleSourceItemDataSO->SetTransform(&gameObject());
    auto sourceDefinition =
        std::shared_ptr<const NewSimpleSourceItemDataSO>(definition_, _newSimpleSourceItemDataSO);
    _simpleSourceSpawnAI = std::make_unique<SimpleSourceSpawnAI>();
    _simpleSourceSpawnAI->Init(sourceDefinition);
    MakeTimer();
    _sourcePlayerData = SimpleSourcePlayerData{};
    _sourcePlayerData.itemId = ItemId();
    _sourcePlayerData.itemType = game::ItemType::NewSimpleSource;
    _sourcePlayerData.canSpawn = true;
    _sourcePlayerData.aIPlayerData = _simpleSourceSpawnAI->GetAIPlayerData();
    _sourcePlayerData.timerData = _simpleSourceTimer->GetTimerPlayerData();
    SetSprite();
    InitTimer();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) {
        book->ShowNewSourceDiscoverPopup(*_newSimpleSourceItemDataSO, {});
        book->OnItemInstantiate(*this);
    }
    engine::Log::Info("Source_Generated " + ItemId() + " level " + std::to_string(CurrentOrderLevel()));
    ShowClock(false);
    PlayIdleAnim();
}

void NewSimpleSourceItem::LoadItem(const std::string& data,
                                   std::shared_ptr<const game::BaseItemDataSO> definition) {
    SimpleSourcePlayerData record;
    if (!engine::json::TryRead(data, record) || record.aIPlayerData.empty()) {
        Init(std::move(definition));  // a starting-board source carries only its id and kind
        return;
    }
    definition_ = std::move(definition);
    _newSimpleSourceItemDataSO = dynamic_cast<const NewSimpleSourceItemDataSO*>(definition_.get());
    if (_newSimpleSourceItemDataSO == nullptr)
        throw std::logic_error("source: " + ItemId() + " has no energy-source definition");
    _newSimpleSourceItemDataSO->SetTransform(&gameObject());
    _sourcePlayerData = std::move(record);
    auto sourceDefinition =
        std::shared_ptr<const NewSimpleSourceItemDataSO>(definition_, _newSimpleSourceItemDataSO);
    _simpleSourceSpawnAI = std::make_unique<SimpleSourceSpawnAI>();
    _simpleSourceSpawnAI->LoadData(_sourcePlayerData.aIPlayerData, sourceDefinition);
    MakeTimer();
    ShowClock(false);
    if (NowMoment() - _sourcePlayerData.lastItemSpawnTime >= _newSimpleSourceItemDataSO->resetTimeGap) {
        InitTimer();
        _sourcePlayerData.canSpawn = true;
    } else {
        _simpleSourceTimer->LoadData(_sourcePlayerData.timerData, *_newSimpleSourceItemDataSO);
        RefreshTimer();
    }
    PlayIdleAnim();
    SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

std::string NewSimpleSourceItem::GetData() {
    _sourcePlayerData.itemType = game::ItemType::NewSimpleSource;
    return engine::json::Write(_sourcePlayerData);
}

void NewSimpleSourceItem::SetSprite() {
    BaseItem::SetSprite();
    if (engine::GameObject* marker = _maxTick.Get())
        marker->SetActive(definition_ != nullptr && definition_->IsMaxLevel());
}

const ItemProbabilityData& NewSimpleSourceItem::GetProbabilityData() const {
    return _newSimpleSourceItemDataSO->GetProbabilityDataByLevel(CurrentOrderLevel());
}

const std::vector<ItemTimerData>& NewSimpleSourceItem::GetItemTimerDataListByLevel(int level) const {
    return _newSimpleSourceItemDataSO->GetItemTimerDataByLevel(level);
}

// ---- the second tap and the spawn ----

void NewSimpleSourceItem::OnPointerSecondClick() {
    if (_isSpawningBlocked) return;
    BoardManager* board = BoardManager::Instance();
    const bool emptyCell = board != nullptr && board->IsEmptyCellAvailable();
    const bool canSpawn = _sourcePlayerData.canSpawn;
    if (!HaveEnoughEnergy()) {
        if (!canSpawn) return;
        if (GameEnergyHandler* energy = GameEnergyHandler::Instance()) {
            energy->OnEnoughEnergyNotAvailable();
        } else {
            engine::Log::Warning("source: out of energy and no energy handler to offer more");
        }
        return;
    }
    if (!canSpawn) {
        Toast(RECHARGING_TEXT);
        return;
    }
    if (!emptyCell) {
        Toast(GRID_FULL_TEXT);
        if (board != nullptr) board->ShowBoardFullShakeAnimation();
        return;
    }
    engine::Weak<NewSimpleSourceItem> weak(this);
    engine::Weak<Cell> cell(MyCell());
    if (DataManager* wallet = DataManager::Instance()) wallet->SubtractRewardValue(kEnergy, 1, true);
    if (weak.Get() == nullptr) return;
    SpawnItem();
    if (TaskEngine* bus = TaskEngine::Instance()) {
        SpawnItemByEnergyTriggerData payload;
        payload.value = 1;
        payload.energySpendCell = cell;
        bus->InvokeAction(TaskID::ItemSpawnByEnergy, payload);
    }
}

void NewSimpleSourceItem::OnTutorialClick() {
    BoardManager* board = BoardManager::Instance();
    if (!HaveEnoughEnergy() || board == nullptr || !board->IsEmptyCellAvailable()) return;
    if (DataManager* wallet = DataManager::Instance()) wallet->SubtractRewardValue(kEnergy, 1, true);
    SpawnItem();
}

std::string NewSimpleSourceItem::GetRandom() {
    _simpleSourceTimer->OnItemSpawn();
    if (SpecialItemSpawnFeederByEnergy* feeder = SpecialItemSpawnFeederByEnergy::Instance()) {
        if (std::optional<std::string> special = feeder->GetSpecialItem(CategoryId())) return *special;
    }
    return _simpleSourceSpawnAI->GetRandomItem();
}

void NewSimpleSourceItem::SpawnItem() {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    _sourcePlayerData.lastItemSpawnTime = NowMoment();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemSpawn);
    std::string itemId = GetRandom();
    if (BoardManager* board = BoardManager::Instance()) board->GenerateItemAtNearestCell(itemId, *cell);
    _sourcePlayerData.timerData = _simpleSourceTimer->GetTimerPlayerData();
    _sourcePlayerData.aIPlayerData = _simpleSourceSpawnAI->GetAIPlayerData();
    SaveItemAndBoard();
}

// ---- the cooldown ----

void NewSimpleSourceItem::OnStartTime(int seconds) {
    _itemSpawnInterval = seconds;
    ShowTimer();
    StartTimerRoutine();
    if (MyCell() != nullptr) SaveData();
}

void NewSimpleSourceItem::ShowTimer() {
    engine::Log::Info("Item_Cooldown_Start " + ItemId() + " xp " +
                      std::to_string(DataManager::ExperienceLevel()));
    SetCanSpawn(false);
    _totalRemainSeconds = static_cast<float>(_itemSpawnInterval);
    clockFill_ = 1.0f;
    ShowClock(true);
    if (IsSelected()) SetInfoView();
}

void NewSimpleSourceItem::SetCanSpawn(bool value) {
    _sourcePlayerData.canSpawn = value;
    PlayIdleAnim();
    if (MyCell() != nullptr) SaveItemAndBoard();
}

void NewSimpleSourceItem::PlayIdleAnim() {
    idleAnim_ = _sourcePlayerData.canSpawn ? _sourceAvailableIdleAnim : _sourceUnavailableIdleAnim;
    engine::Animator* animator = _animator.Get();
    if (animator != nullptr && animator->HasState(idleAnim_)) animator->Play(idleAnim_);
}

void NewSimpleSourceItem::StartTimerRoutine() {
    if (_timerCoroutine.Running() || !gameObject().activeInHierarchy()) return;
    _timerCoroutine = StartCoroutine(TimerRoutine());
}

engine::Routine NewSimpleSourceItem::TimerRoutine() {
    SetCanSpawn(false);
    while (_totalRemainSeconds > 0.0f) {
        greyFill_ = 1.0f - _totalRemainSeconds / static_cast<float>(std::max(1, _itemSpawnInterval));
        co_await engine::WaitSeconds(1.0);
        _totalRemainSeconds -= 1.0f;
        clockFill_ = _totalRemainSeconds / static_cast<float>(std::max(1, _itemSpawnInterval));
        if (Timer* timer = GetComponent<Timer>()) timer->UpdateValue(clockFill_);
        // The skip price changes at whole minutes; the bar shows it once it has its skip button.
    }
    FinishCooldown();
}

void NewSimpleSourceItem::FinishCooldown() {
    _totalRemainSeconds = 0.0f;
    SetCanSpawn(true);
    // A clock on show plays its end (it drains, shrinks and the ready mark pulses in).
    Timer* timer = GetComponent<Timer>();
    engine::GameObject* clock = _timer.Get();
    if (timer != nullptr && clock != nullptr && clock->activeInHierarchy()) {
        timer->HideTimer();
    } else {
        ShowClock(false);
    }
    if (IsSelected()) SetInfoView();
}

void NewSimpleSourceItem::StopTimer() {
    if (IsSelected()) SetInfoView();
    if (!_timerCoroutine.Running()) return;
    _timerCoroutine.Stop();
    FinishCooldown();
}

void NewSimpleSourceItem::RefreshTimer() {
    if (_sourcePlayerData.canSpawn) return;
    ShowClock(false);
    _itemSpawnInterval = _simpleSourceTimer->RunningCoolDownTime();
    if (_itemSpawnInterval < 2) {
        SetCanSpawn(true);
        return;
    }
    _totalRemainSeconds = static_cast<float>(_itemSpawnInterval);
    StartTimerRoutine();
    clockFill_ = 1.0f;
    ShowClock(true);
}

RewardData NewSimpleSourceItem::GetSkipCost() const {
    const RewardData& cost = _simpleSourceTimer->RunningCoolDownCost();
    const int seconds = static_cast<int>(_totalRemainSeconds);
    return RewardData(cost.rewardId, CooldownPrice::SkipCost(
                                         seconds, _simpleSourceTimer->RunningCoolDownTime(), cost.quantity));
}

void NewSimpleSourceItem::RechargeItem(bool success) {
    if (!success) return;
    StopTimer();
    engine::Log::Info("Item_Cooldown_End_Gem " + ItemId() + " xp " +
                      std::to_string(DataManager::ExperienceLevel()));
}

void NewSimpleSourceItem::OnSkipButtonClick() {
    RewardData price = GetSkipCost();
    engine::Weak<NewSimpleSourceItem> weak(this);
    if (DataManager* wallet = DataManager::Instance()) {
        wallet->SubtractRewardValue(price.Id(), price.quantity, true, [weak](bool paid) {
            if (NewSimpleSourceItem* self = weak.Get()) self->RechargeItem(paid);
        });
    }
    if (weak.Get() == nullptr) return;
    if (price.Id() == CurrencyConstants::GEM)
        engine::Log::Info("GemSpent CooldownSkipSource xp " + std::to_string(DataManager::ExperienceLevel()));
    SetInfoView();
    SaveItemAndBoard();
}

void NewSimpleSourceItem::OnAdButtonClick() {
    RewardAdData request;
    request.rewardAdPlace = RewardAdPlaceType::RECHARGE_SOURCE;
    request.rewardValue = 0;
    engine::Weak<NewSimpleSourceItem> weak(this);
    request.adCompletedAction = [weak] {
        if (NewSimpleSourceItem* self = weak.Get()) self->AdCompleted();
    };
    request.adFailedAction = [] {};
    request.location = "CooldownSkipSource";
    AdManager::ShowRewardedAd(request, "CooldownSkipSource");
}

void NewSimpleSourceItem::AdCompleted() {
    isAdComplete = true;
    engine::Log::Info("Item_Cooldown_End_Ad " + ItemId() + " xp " +
                      std::to_string(DataManager::ExperienceLevel()));
    _totalRemainSeconds -= CooldownPrice::AdCut(_simpleSourceTimer->RunningCoolDownTime(),
                                                _newSimpleSourceItemDataSO->rechargePercentageForAd,
                                                CooldownPrice::AdCutKind::Exact);
    clockFill_ = _totalRemainSeconds / static_cast<float>(std::max(1, _itemSpawnInterval));
    if (IsSelected()) SetInfoView();
    SaveItemAndBoard();
    // Not stopped here: the timed routine ends a cooldown at or below 0 at its next tick.
}

// ---- the info bar ----

void NewSimpleSourceItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr || definition_ == nullptr) return;
    if (_totalRemainSeconds > 0.0f) {
        bar->SetDescription(RECHARGE_TEXT);
        return;
    }
    ItemHandler* items = ItemHandler::Instance();
    if (items == nullptr || !items->CheckIsItemMaxLevelOnGrid(*this)) return;
    engine::Weak<NewSimpleSourceItem> weak(this);
    bar->SetSellButton(_newSimpleSourceItemDataSO->sellingCost, [weak] {
        if (NewSimpleSourceItem* item = weak.Get()) item->OnSellItem();
    });
}

// ---- selling ----

void NewSimpleSourceItem::OnSellItem() {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    if (ItemMergeHintManager* hint = ItemMergeHintManager::Instance()) hint->StopBlinkItems();
    if (BoardManager* board = BoardManager::Instance()) board->SetRemoveItemCellData(*cell);
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn()) spawn->StopAllAnimation();
    const RewardData& price = _newSimpleSourceItemDataSO->sellingCost;
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(price, true);
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->HideFrame();
    ResetCell();
    SaveBoardData();
    if (ItemHandler* items = ItemHandler::Instance()) items->RemoveItem(this);
    engine::DestroyImmediate(gameObject());
}

void NewSimpleSourceItem::OnUndoSellItem() {
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn())
        spawn->PlayItemSpawnAnimation(*this, {}, false);
    SaveItemAndBoard();
    const RewardData& price = _newSimpleSourceItemDataSO->sellingCost;
    if (DataManager* wallet = DataManager::Instance())
        wallet->SubtractRewardValue(price.Id(), price.quantity, true);
}

// ---- storage, dragging and the object's life ----

void NewSimpleSourceItem::OnEnterStorage() {
    LeaveBoardForStorage();
}

void NewSimpleSourceItem::OnExitStorage() {
    ReturnFromStorage();
}

void NewSimpleSourceItem::OnWrongDrop() {
    ReturnAfterWrongDrop();
}

void NewSimpleSourceItem::ItemMoveAnimationEnd() {
    SetPosition();
}

void NewSimpleSourceItem::OnStartDrag() {
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(false);
    if (engine::GameObject* ready = readyEffect.Get()) ready->SetActive(false);
}

void NewSimpleSourceItem::OnEndDrag() {
    ShowClock(!_sourcePlayerData.canSpawn);
}

void NewSimpleSourceItem::OnEnable() {
    if (isItemDisable) RefreshTimer();
}

void NewSimpleSourceItem::OnDisable() {
    isItemDisable = true;
    _timerCoroutine.Stop();
}

void NewSimpleSourceItem::OnDestroy() {
    if (_simpleSourceSpawnAI) _simpleSourceSpawnAI->Reset();
    BaseItem::OnDestroy();
}

void NewSimpleSourceItem::OnApplicationPause(bool paused) {
    if (paused) _isFromPause = true;
}

void NewSimpleSourceItem::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (isAdComplete) {
        isAdComplete = false;
        return;
    }
    if (_isFromPause && _timerCoroutine.Running()) {
        _timerCoroutine.Stop();
        RefreshTimer();
        if (IsSelected()) SetInfoView();
    }
    _isFromPause = false;
}

// ---- helpers ----

void NewSimpleSourceItem::ShowClock(bool value) {
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(value);
    if (engine::GameObject* ready = readyEffect.Get()) ready->SetActive(!value);
}

void NewSimpleSourceItem::SaveItemAndBoard() {
    if (MyCell() == nullptr) return;
    SaveData();
    SaveBoardData();
}

bool NewSimpleSourceItem::IsSelected() const {
    ItemFrameHandler* frame = ItemFrameHandler::Instance();
    return frame != nullptr && frame->IsItemSelected(this);
}

void NewSimpleSourceItem::Toast(const char* text) {
    if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
        toasts->PlayImageToastMessageAnimation(transform().position(), nullptr, text);
}

}  // namespace game
