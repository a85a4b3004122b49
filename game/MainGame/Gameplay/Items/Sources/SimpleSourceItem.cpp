#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Ad/RewardAdData.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/ItemSpawnAnimation.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/SpawnItemByEnergyTriggerData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"
#include "game/MainGame/Managers/Helpers/Extensions.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

constexpr const char* kEnergy = "Energy";

double NowMoment() {
    return TimeExtensions::GetTotalSeconds(CustomTime::UtcNow());
}

bool HaveEnoughEnergy() {
    if (GameEnergyHandler* energy = GameEnergyHandler::Instance()) return energy->HaveEnoughEnergy();
    DataManager* wallet = DataManager::Instance();
    return wallet != nullptr && wallet->GetRewardValue(kEnergy) >= 1;
}

}  // namespace

ItemTemplate SimpleSourceItem::MakeTemplate() {
    engine::Template prefab{
        "SimpleSourceItem", [](engine::GameObject& root) {
            root.layer = BoardLayers::Item;
            engine::SpriteRenderer& renderer =
                ItemTemplateArt::AddRenderer(root, nullptr, ItemTemplateArt::kItemOrder);
            engine::BoxCollider2D& box = root.AddComponent<engine::BoxCollider2D>();
            SimpleSourceItem& item = root.AddComponent<SimpleSourceItem>();
            item.spriteRenderer = &renderer;
            item.col = &box;
            engine::GameObject& clock = ItemTemplateArt::AddClock(root, ItemTemplateArt::kOverlayOrder);
            item._timer = &clock;
            engine::GameObject& ready = ItemTemplateArt::AddReadyMark(root, ItemTemplateArt::kOverlayOrder);
            item.readyEffect = &ready;
            engine::GameObject& max = ItemTemplateArt::AddMaxTick(root, ItemTemplateArt::kOverlayOrder);
            item._maxTick = &max;
        }};
    return ItemTemplate{game::ItemType::Source, std::move(prefab)};
}

std::unique_ptr<engine::Component> SimpleSourceItem::Clone() const {
    auto copy = std::make_unique<SimpleSourceItem>();
    copy->spriteRenderer = spriteRenderer;
    copy->col = col;
    copy->_timer = _timer;
    copy->readyEffect = readyEffect;
    copy->_maxTick = _maxTick;
    return copy;
}

// ---- creating and loading ----

void SimpleSourceItem::Bind(std::shared_ptr<const game::BaseItemDataSO> definition) {
    definition_ = std::move(definition);
    _sourceItemsDataSO = dynamic_cast<const SimpleSourceItemDataSO*>(definition_.get());
    if (_sourceItemsDataSO == nullptr)
        throw std::logic_error("stacked source: " + ItemId() + " has no stacked-source definition");
    _sourceItemsDataSO->SetTransform(&gameObject());
    _itemRefillTime = _sourceItemsDataSO->ItemRefillTime();
}

void SimpleSourceItem::SetInitialPlayerData() {
    _sourcePlayerData = SimpleSourcePlayerData{};
    _sourcePlayerData.itemId = ItemId();
    _sourcePlayerData.itemType = game::ItemType::Source;
    _sourcePlayerData.canSpawn = true;
    for (const auto& [number, stack] : _sourceItemsDataSO->sourceStackData)
        _sourcePlayerData.stacksLimit.push_back(stack.spawnCount);
    _sourcePlayerData.stackIndex = 1;
    _sourcePlayerData.remainingSpawnItemCount = StackUnits();
    _sourcePlayerData.spawnItems.clear();
}

void SimpleSourceItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    SetInitialPlayerData();
    SetSprite();
    ShowClock(false);
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) {
        book->ShowNewSourceDiscoverPopup(*_sourceItemsDataSO, {});
        book->OnItemInstantiate(*this);
    }
}

void SimpleSourceItem::LoadItem(const std::string& data,
                                std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    SimpleSourcePlayerData record;
    if (!engine::json::TryRead(data, record)) {
        engine::Log::Warning("stacked source: a saved record of " + ItemId() +
                             " does not read; it starts afresh");
        record = SimpleSourcePlayerData{};
    }
    _sourcePlayerData = std::move(record);
    const int stacks = _sourceItemsDataSO->StackCount();
    // A starting-board record carries only its id and kind; a definition whose
    // number of stacks changed starts over. A stack number out of range is a
    // damaged save and starts over too.
    if (static_cast<int>(_sourcePlayerData.stacksLimit.size()) != stacks ||
        _sourcePlayerData.stackIndex < 1 || _sourcePlayerData.stackIndex > stacks) {
        SetInitialPlayerData();
        SaveData();
    }
    _sourcePlayerData.remainingSpawnItemCount =
        std::clamp(_sourcePlayerData.remainingSpawnItemCount, 0, StackUnits());
    SetSprite();
    RefreshTimer();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
    if (_sourcePlayerData.canSpawn) ResetStackDataIfNeeded();
}

std::string SimpleSourceItem::GetData() {
    _sourcePlayerData.itemType = game::ItemType::Source;
    return engine::json::Write(_sourcePlayerData);
}

void SimpleSourceItem::SetSprite() {
    BaseItem::SetSprite();
    if (engine::GameObject* marker = _maxTick.Get())
        marker->SetActive(definition_ != nullptr && definition_->IsMaxLevel());
}

const SourceStackData& SimpleSourceItem::CurrentStack() const {
    return _sourceItemsDataSO->GetStack(_sourcePlayerData.stackIndex);
}

// ---- the second tap and the spawn ----

void SimpleSourceItem::OnPointerSecondClick() {
    if (!_sourcePlayerData.canSpawn) {
        Toast(RECHARGING_TEXT);
        return;
    }
    BoardManager* board = BoardManager::Instance();
    if (board == nullptr || !board->IsEmptyCellAvailable()) {
        Toast(GRID_FULL_TEXT);
        if (board != nullptr) board->ShowBoardFullShakeAnimation();
        return;
    }
    if (!HaveEnoughEnergy()) {
        if (GameEnergyHandler* energy = GameEnergyHandler::Instance()) {
            energy->OnEnoughEnergyNotAvailable();
        } else {
            engine::Log::Warning("stacked source: out of energy and no energy handler to offer more");
        }
        return;
    }
    engine::Weak<SimpleSourceItem> weak(this);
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

void SimpleSourceItem::SpawnItem() {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemSpawn);
    _sourcePlayerData.remainingSpawnItemCount -= 1;
    if (_sourcePlayerData.remainingSpawnItemCount <= 0) {
        _sourcePlayerData.remainingSpawnItemCount = 0;
        _sourcePlayerData.canSpawn = false;
        UpdateStackData();
        ShowCooldownUI();
    }
    // Keep the stacks' sizes in step; only their count is read back at load.
    int sum = 0;
    for (std::size_t k = 0; k < _sourcePlayerData.stacksLimit.size(); ++k) {
        sum += _sourcePlayerData.stacksLimit[k];
        if (sum == _sourcePlayerData.remainingSpawnItemCount) {
            _sourcePlayerData.stacksLimit[k] =
                _sourceItemsDataSO->GetStack(static_cast<int>(k) + 1).spawnCount;
            break;
        }
    }
    StartRefill();
    if (_sourcePlayerData.spawnItems.empty()) {
        for (const SourceItemData& entry : _sourceItemsDataSO->sourceItemDataList) {
            for (int i = 0; i < entry.probability; ++i)
                _sourcePlayerData.spawnItems.push_back(entry.itemId.stringId);
        }
        Extensions::Shuffle(_sourcePlayerData.spawnItems);
    }
    const std::string itemId = Extensions::GetRandomElement(_sourcePlayerData.spawnItems);
    _sourcePlayerData.spawnItems.erase(
        std::find(_sourcePlayerData.spawnItems.begin(), _sourcePlayerData.spawnItems.end(), itemId));
    if (BoardManager* board = BoardManager::Instance()) board->GenerateItemAtNearestCell(itemId, *cell);
    SaveItemAndBoard();
}

// ---- stacks ----

void SimpleSourceItem::UpdateStackData() {
    _sourcePlayerData.stackIndex += 1;
    const int stacks = _sourceItemsDataSO->StackCount();
    if (_sourcePlayerData.stackIndex <= stacks) return;
    _sourcePlayerData.stackIndex = stacks;
    if (_sourcePlayerData.isLastStackFirstCooldown) return;
    _sourcePlayerData.isLastStackFirstCooldown = true;
    dataResetEndTime_ = CustomTime::Now().AddMinutes(_sourceItemsDataSO->sourceResetTime);
}

void SimpleSourceItem::ResetStackDataIfNeeded() {
    if (!_sourcePlayerData.isLastStackFirstCooldown || !(dataResetEndTime_ < CustomTime::Now())) return;
    _sourcePlayerData.stackIndex = 1;
    _sourcePlayerData.isLastStackFirstCooldown = false;
    // The units stay as they are, only never above what stack 1 holds.
    _sourcePlayerData.remainingSpawnItemCount =
        std::min(_sourcePlayerData.remainingSpawnItemCount, StackUnits());
}

// ---- the rest ----

void SimpleSourceItem::ShowCooldownUI() {
    engine::Log::Info("Source_Cooldown_Gem_Spent Source " + ItemId());
    _sourcePlayerData.lastCooldownStartTime = NowMoment();
    StartCooldownTimer(static_cast<float>(CurrentStack().cooldownTime));
    if (IsSelected()) SetInfoView();
}

void SimpleSourceItem::StartCooldownTimer(float seconds) {
    _totalSeconds_UI = static_cast<float>(CurrentStack().cooldownTime);
    _remainSeconds_UI = seconds;
    ShowClock(true);
    _CooldownRoutine.Stop();
    if (!gameObject().activeInHierarchy()) return;  // the refresh on activation runs it
    _CooldownRoutine = StartCoroutine(CooldownRoutine());
}

engine::Routine SimpleSourceItem::CooldownRoutine() {
    while (_remainSeconds_UI > 0.0f) {
        co_await engine::WaitSeconds(1.0);
        _remainSeconds_UI -= 1.0f;
    }
    EndCooldown();
}

void SimpleSourceItem::EndCooldown() {
    _remainSeconds_UI = 0.0f;
    _sourcePlayerData.canSpawn = true;
    _sourcePlayerData.remainingSpawnItemCount = StackUnits();
    CheckForHideTimer();
}

void SimpleSourceItem::CheckForHideTimer() {
    if (_sourcePlayerData.remainingSpawnItemCount < StackUnits() || !clockShown_) return;
    engine::Log::Info("Source_Cooldown_End Source " + ItemId());
    _remainSeconds_UI = 0.0f;
    ShowClock(false);
    _sourcePlayerData.canSpawn = true;
    if (IsSelected()) SetInfoView();
}

// ---- units coming back ----

void SimpleSourceItem::StartRefill() {
    if (_backendRoutine.Running() || !gameObject().activeInHierarchy()) return;
    _backendRoutine = StartCoroutine(BackendRoutine());
}

engine::Routine SimpleSourceItem::BackendRoutine() {
    _countDownTime = 0;
    _sourcePlayerData.lastItemSpawnTime = NowMoment();
    while (_sourcePlayerData.remainingSpawnItemCount < StackUnits()) {
        co_await engine::WaitSeconds(1.0);
        _countDownTime += 1;
        while (_countDownTime >= _itemRefillTime &&
               _sourcePlayerData.remainingSpawnItemCount < StackUnits()) {
            _countDownTime -= _itemRefillTime;
            _sourcePlayerData.remainingSpawnItemCount += 1;
            _sourcePlayerData.lastItemSpawnTime = NowMoment();
            SaveItemAndBoard();
        }
    }
}

void SimpleSourceItem::UpdateRemainingSpawnItemCount() {
    const double away = std::floor(NowMoment() - _sourcePlayerData.lastItemSpawnTime);
    if (away <= _itemRefillTime) return;
    // 6 to 10 seconds away give one unit, 11 to 15 two: the first 5 are the ticker's own.
    const double units = std::ceil(away / _itemRefillTime) - 1.0;
    const double total = _sourcePlayerData.remainingSpawnItemCount + units;
    _sourcePlayerData.remainingSpawnItemCount = static_cast<int>(std::min<double>(total, StackUnits()));
}

void SimpleSourceItem::RefreshTimer() {
    ShowClockObjects(false, _sourcePlayerData.canSpawn);
    UpdateRemainingSpawnItemCount();
    if (_sourcePlayerData.canSpawn) {
        ShowClock(false);
        return;
    }
    if (_sourcePlayerData.remainingSpawnItemCount >= StackUnits()) {
        _sourcePlayerData.canSpawn = true;
        _remainSeconds_UI = 0.0f;
        ShowClock(false);
        return;
    }
    StartRefill();
    double left = 0.0;
    if (_sourcePlayerData.lastCooldownStartTime > 0.0)
        left = CurrentStack().cooldownTime - (NowMoment() - _sourcePlayerData.lastCooldownStartTime);
    StartCooldownTimer(static_cast<float>(std::max(0.0, left)));
}

// ---- skip and ad ----

void SimpleSourceItem::OnSkipButtonClick() {
    const RewardData price = _sourceItemsDataSO->rechargeCost;
    engine::Weak<SimpleSourceItem> weak(this);
    if (DataManager* wallet = DataManager::Instance()) {
        wallet->SubtractRewardValue(price.Id(), price.quantity, true, [weak](bool paid) {
            SimpleSourceItem* self = weak.Get();
            if (self == nullptr || !paid) return;
            engine::Log::Info("Item_Cooldown_End_Gem " + self->ItemId() + " xp " +
                              std::to_string(DataManager::ExperienceLevel()));
            self->OnItemRecharge();
        });
    }
    if (weak.Get() == nullptr) return;
    SaveItemAndBoard();
}

void SimpleSourceItem::OnItemRecharge() {
    ResetStackDataIfNeeded();
    _remainSeconds_UI = 0.0f;
    _sourcePlayerData.remainingSpawnItemCount = StackUnits();
    _CooldownRoutine.Stop();
    ShowClock(false);
    _sourcePlayerData.canSpawn = true;
    if (IsSelected()) SetInfoView();
}

void SimpleSourceItem::OnAdButtonClick() {
    RewardAdData request;
    request.rewardAdPlace = RewardAdPlaceType::RECHARGE_SOURCE;
    engine::Weak<SimpleSourceItem> weak(this);
    request.adCompletedAction = [weak] {
        if (SimpleSourceItem* self = weak.Get()) self->AdCompleted();
    };
    request.adFailedAction = [] {};
    engine::Log::Info("Source_Cooldown_Ad_Attempt Source " + ItemId());
    AdManager::ShowRewardedAd(request, "CooldownSkipSource");
}

void SimpleSourceItem::AdCompleted() {
    ResetStackDataIfNeeded();
    _isAdComplete = true;
    engine::Log::Info("Source_Cooldown_Ad_Success Source " + ItemId());
    const int cut = static_cast<int>(CooldownPrice::AdCut(CurrentStack().cooldownTime,
                                                          _sourceItemsDataSO->rechargePercentageForAd,
                                                          CooldownPrice::AdCutKind::WholeSeconds));
    _countDownTime += cut;  // the ticker turns it into units at its next tick
    _sourcePlayerData.lastItemSpawnTime -= cut;
    _sourcePlayerData.lastCooldownStartTime -= cut;  // a later refresh keeps the cut
    _remainSeconds_UI -= static_cast<float>(cut);
    CheckForHideTimer();
    if (_sourcePlayerData.canSpawn) _CooldownRoutine.Stop();
    SaveItemAndBoard();
    if (IsSelected()) SetInfoView();
}

// ---- the info bar ----

void SimpleSourceItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr || definition_ == nullptr) return;
    if (_remainSeconds_UI > 0.0f) {
        bar->SetDescription(RECHARGE_TEXT);
        return;
    }
    ItemHandler* items = ItemHandler::Instance();
    if (items == nullptr || !items->CheckIsItemMaxLevelOnGrid(*this)) return;
    engine::Weak<SimpleSourceItem> weak(this);
    if (definition_->isDeletable) {
        bar->SetDeleteButton([weak] {
            if (SimpleSourceItem* item = weak.Get()) item->OnDeleteItem();
        });
        return;
    }
    bar->SetSellButton(_sourceItemsDataSO->sellingCost, [weak] {
        if (SimpleSourceItem* item = weak.Get()) item->OnSellItem();
    });
}

// ---- selling and deleting ----

void SimpleSourceItem::Remove(bool sold) {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    if (ItemMergeHintManager* hint = ItemMergeHintManager::Instance()) hint->StopBlinkItems();
    SaveData();  // the undo brings back the record as it stands now
    if (BoardManager* board = BoardManager::Instance()) board->SetRemoveItemCellData(*cell);
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn()) spawn->StopAllAnimation();
    if (sold) {
        if (DataManager* wallet = DataManager::Instance())
            wallet->AddRewardValue(_sourceItemsDataSO->sellingCost, true);
    }
    // Hide the frame only: resetting the selection would reset the info bar,
    // and with it the undo just remembered.
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->HideFrame();
    ResetCell();
    SaveBoardData();
    if (ItemHandler* items = ItemHandler::Instance()) items->RemoveItem(this);
    engine::DestroyImmediate(gameObject());
}

void SimpleSourceItem::OnSellItem() {
    Remove(true);
}

void SimpleSourceItem::OnDeleteItem() {
    Remove(false);
}

void SimpleSourceItem::OnUndoSellItem() {
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn())
        spawn->PlayItemSpawnAnimation(*this, {}, false);
    SaveItemAndBoard();
    const RewardData& price = _sourceItemsDataSO->sellingCost;
    if (DataManager* wallet = DataManager::Instance())
        wallet->SubtractRewardValue(price.Id(), price.quantity, true);
}

void SimpleSourceItem::OnUndoDeleteItem() {
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn())
        spawn->PlayItemSpawnAnimation(*this, {}, false);
    SaveItemAndBoard();
}

// ---- storage, dragging and the object's life ----

void SimpleSourceItem::OnExitStorage() {
    ReturnFromStorage();
    ShowClock(!_sourcePlayerData.canSpawn);
}

void SimpleSourceItem::OnStartDrag() {
    ShowClockObjects(false, false);
}

void SimpleSourceItem::OnEndDrag() {
    ShowClock(!_sourcePlayerData.canSpawn);
}

void SimpleSourceItem::OnEnable() {
    if (_isItemDisable && definition_ != nullptr) RefreshTimer();
}

void SimpleSourceItem::OnDisable() {
    _isItemDisable = true;
    _backendRoutine.Stop();
    _CooldownRoutine.Stop();
}

void SimpleSourceItem::OnApplicationPause(bool paused) {
    if (paused) _isFromPause = true;
}

void SimpleSourceItem::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (_isAdComplete) {
        _isAdComplete = false;
        return;
    }
    if (_isFromPause && definition_ != nullptr) {
        _backendRoutine.Stop();
        RefreshTimer();
    }
    _isFromPause = false;
}

// ---- helpers ----

void SimpleSourceItem::ShowClock(bool value) {
    clockShown_ = value;
    ShowClockObjects(value, !value);
}

void SimpleSourceItem::ShowClockObjects(bool clock, bool ready) {
    if (engine::GameObject* object = _timer.Get()) object->SetActive(clock);
    if (engine::GameObject* object = readyEffect.Get()) object->SetActive(ready);
}

}  // namespace game
