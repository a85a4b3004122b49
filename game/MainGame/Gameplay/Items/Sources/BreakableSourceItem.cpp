#include "game/MainGame/Gameplay/Items/Sources/BreakableSourceItem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/ItemSpawnAnimation.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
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

/// What follows the break, once the source is gone: the effect and the reward in its cell.
void LeaveReward(const engine::Weak<Cell>& freed, const std::string& rewardId) {
    Cell* cell = freed.Get();
    if (cell == nullptr) return;
    if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
        effects->PlayBreakableItemDestroyEffect(cell->transform());
    if (!rewardId.empty()) {
        if (BoardManager* board = BoardManager::Instance()) board->GenerateMergedItemAtCell(rewardId, *cell);
    }
}

}  // namespace

ItemTemplate BreakableSourceItem::MakeTemplate() {
    engine::Template prefab{
        "BreakableSourceItem", [](engine::GameObject& root) {
            root.layer = BoardLayers::Item;
            engine::SpriteRenderer& renderer =
                ItemTemplateArt::AddRenderer(root, nullptr, ItemTemplateArt::kItemOrder);
            engine::BoxCollider2D& box = root.AddComponent<engine::BoxCollider2D>();
            BreakableSourceItem& item = root.AddComponent<BreakableSourceItem>();
            item.spriteRenderer = &renderer;
            item.col = &box;
            engine::GameObject& clock = ItemTemplateArt::AddClock(root, ItemTemplateArt::kOverlayOrder);
            item._timer = &clock;
            engine::GameObject& ready = ItemTemplateArt::AddReadyMark(root, ItemTemplateArt::kOverlayOrder);
            item.readyEffect = &ready;
            engine::GameObject& max = ItemTemplateArt::AddMaxTick(root, ItemTemplateArt::kOverlayOrder);
            item._maxTick = &max;
        }};
    return ItemTemplate{game::ItemType::Breakable, std::move(prefab)};
}

std::unique_ptr<engine::Component> BreakableSourceItem::Clone() const {
    auto copy = std::make_unique<BreakableSourceItem>();
    copy->spriteRenderer = spriteRenderer;
    copy->col = col;
    copy->_timer = _timer;
    copy->readyEffect = readyEffect;
    copy->_maxTick = _maxTick;
    return copy;
}

// ---- creating and loading ----

void BreakableSourceItem::Bind(std::shared_ptr<const game::BaseItemDataSO> definition) {
    definition_ = std::move(definition);
    breakableSourceItemDataSO = dynamic_cast<const BreakableSourceItemDataSO*>(definition_.get());
    if (breakableSourceItemDataSO == nullptr)
        throw std::logic_error("breakable source: " + ItemId() + " has no breakable-source definition");
    breakableSourceItemDataSO->SetTransform(&gameObject());
}

void BreakableSourceItem::SetInitialPlayerData() {
    _breakableSourcePlayerData = BreakableSourcePlayerData{};
    _breakableSourcePlayerData.itemId = ItemId();
    _breakableSourcePlayerData.itemType = game::ItemType::Breakable;
    for (const SourceDropsData& stack : breakableSourceItemDataSO->sourceDropsDataList)
        _breakableSourcePlayerData.stacksRemainCount.push_back(stack.RandomDropsCount());
}

void BreakableSourceItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    SetInitialPlayerData();
    SetCanSpawn(_breakableSourcePlayerData.IsItemInCurrentStack());
    _itemSpawnInterval = GetIntervalForGenerateNextItem();
    SetSprite();
    ShowClock(false);
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) {
        book->ShowNewSourceDiscoverPopup(*breakableSourceItemDataSO, {});
        book->OnItemInstantiate(*this);
    }
}

void BreakableSourceItem::LoadItem(const std::string& data,
                                   std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    BreakableSourcePlayerData record;
    if (!engine::json::TryRead(data, record)) {
        engine::Log::Warning("breakable source: a saved record of " + ItemId() +
                             " does not read; it starts afresh");
        record = BreakableSourcePlayerData{};
    }
    _breakableSourcePlayerData = std::move(record);
    // A starting-board record (id and kind only), a definition whose number of
    // stacks changed, or a stack index past the stacks starts over with fresh counts.
    const std::size_t stacks = breakableSourceItemDataSO->sourceDropsDataList.size();
    if (_breakableSourcePlayerData.stacksRemainCount.size() != stacks ||
        _breakableSourcePlayerData.currentStackIndex < 0 ||
        _breakableSourcePlayerData.currentStackIndex >= static_cast<int>(stacks)) {
        SetInitialPlayerData();
        SaveData();
    }
    _itemSpawnInterval = GetIntervalForGenerateNextItem();
    SetSprite();
    RefreshTimer();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

std::string BreakableSourceItem::GetData() {
    _breakableSourcePlayerData.itemType = game::ItemType::Breakable;
    return engine::json::Write(_breakableSourcePlayerData);
}

void BreakableSourceItem::SetSprite() {
    BaseItem::SetSprite();
    if (engine::GameObject* marker = _maxTick.Get())
        marker->SetActive(definition_ != nullptr && definition_->IsMaxLevel());
}

int BreakableSourceItem::GetIntervalForGenerateNextItem() const {
    return breakableSourceItemDataSO->GetIntervalTime(_breakableSourcePlayerData.currentStackIndex + 1);
}

int BreakableSourceItem::GetSessionTimeDifference() const {
    // A new source has no spawn moment yet (0): the difference is far past what an int
    // holds, so it is bounded before the cast; a billion seconds is "long ago" enough.
    const double difference = std::trunc(NowMoment() - _breakableSourcePlayerData.lastItemSpawnTime);
    return static_cast<int>(std::clamp(difference, -1.0e9, 1.0e9));
}

void BreakableSourceItem::SetCanSpawn(bool value) {
    _canSpawn = value;
}

// ---- the wait ----

void BreakableSourceItem::RefreshTimer() {
    ShowClock(false);
    const int left = _itemSpawnInterval - GetSessionTimeDifference();
    SetCanSpawn(_breakableSourcePlayerData.IsItemInCurrentStack());
    if (_canSpawn) return;
    if (left >= 2) {
        _totalRemainSeconds = static_cast<float>(left);
        StartTimer();
        ShowClock(true);
        return;
    }
    // Over, or as good as over (under 2 s): the next stack opens now. Waiting
    // for a later resume would leave the source neither ready nor waiting.
    _totalRemainSeconds = 0.0f;
    _breakableSourcePlayerData.IncreaseCurrentStackIndex();
    SetCanSpawn(_breakableSourcePlayerData.IsItemInCurrentStack());
}

void BreakableSourceItem::ShowTimer() {
    SetCanSpawn(false);
    _totalRemainSeconds = static_cast<float>(_itemSpawnInterval);
    ShowClock(true);
    if (IsSelected()) SetInfoView();
}

void BreakableSourceItem::StartTimer() {
    if (_timerCoroutine.Running() || !gameObject().activeInHierarchy()) return;
    _timerCoroutine = StartCoroutine(TimerCoroutine());
}

engine::Routine BreakableSourceItem::TimerCoroutine() {
    while (_totalRemainSeconds > 0.0f) {
        co_await engine::WaitSeconds(1.0);
        _totalRemainSeconds -= 1.0f;
    }
    _totalRemainSeconds = 0.0f;
    _breakableSourcePlayerData.IncreaseCurrentStackIndex();
    HideTimer();
}

void BreakableSourceItem::HideTimer() {
    ShowClock(false);
    SetCanSpawn(true);
    _timerCoroutine.Stop();  // from inside the countdown it ends at its return
    if (IsSelected()) SetInfoView();
}

// ---- the tap and the drop ----

void BreakableSourceItem::OnPointerSecondClick() {
    if (!HaveEnoughEnergy()) {
        if (GameEnergyHandler* energy = GameEnergyHandler::Instance()) {
            energy->OnEnoughEnergyNotAvailable();
        } else {
            engine::Log::Warning("breakable source: out of energy and no energy handler to offer more");
        }
        return;
    }
    if (!_canSpawn) {
        Toast(RECHARGING_TEXT);
        return;
    }
    BoardManager* board = BoardManager::Instance();
    if (board == nullptr || !board->IsEmptyCellAvailable()) {
        Toast(GRID_FULL_TEXT);
        if (board != nullptr) board->ShowBoardFullShakeAnimation();
        return;
    }
    engine::Weak<BreakableSourceItem> weak(this);
    if (DataManager* wallet = DataManager::Instance()) wallet->SubtractRewardValue(kEnergy, 1, true);
    if (weak.Get() == nullptr) return;
    SpawnItem();
}

void BreakableSourceItem::SpawnItem() {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemSpawn);
    BreakableSourcePlayerData& record = _breakableSourcePlayerData;
    record.ReduceCurrentStackRemain();
    if (!record.IsItemInCurrentStack() && !record.IsLastStack()) {
        engine::Log::Info("Item_Cooldown_Start Breakable " + ItemId() + " xp " +
                          std::to_string(DataManager::ExperienceLevel()));
        _itemSpawnInterval = GetIntervalForGenerateNextItem();
        ShowTimer();
        record.lastItemSpawnTime = NowMoment();
        StartTimer();
    }
    // The last drops of a stack are its fixed items, the very last one first in the list.
    const std::string itemId = breakableSourceItemDataSO->GetItemIdByIndex(record.currentStackIndex,
                                                                           record.RemainItemOfCurrentStack());
    if (BoardManager* board = BoardManager::Instance()) board->GenerateItemAtNearestCell(itemId, *cell);
    SaveData();
    if (record.IsLastStackEmpty()) {
        const std::string rewardId =
            breakableSourceItemDataSO->IsRewardAvailable() ? breakableSourceItemDataSO->GetRewardItem() : "";
        engine::Weak<Cell> freed(MyCell());
        ResetCell();
        DestroyItem();  // this object is gone from here on
        LeaveReward(freed, rewardId);
        if (BoardDataHandler* data = BoardDataHandler::Instance()) data->SaveBoardData();
        return;
    }
    SaveBoardData();
}

// ---- skip ----

RewardData BreakableSourceItem::GetSkipCost() const {
    const RewardData& cost = breakableSourceItemDataSO->rechargeCost;
    return RewardData(cost.rewardId,
                      CooldownPrice::FreeLastMinuteSkipCost(static_cast<int>(_totalRemainSeconds),
                                                            _itemSpawnInterval, cost.quantity));
}

void BreakableSourceItem::OnSkipButtonClick() {
    if (_totalRemainSeconds <= 0.0f) return;  // nothing left to skip
    const RewardData price = GetSkipCost();
    engine::Weak<BreakableSourceItem> weak(this);
    if (DataManager* wallet = DataManager::Instance()) {
        wallet->SubtractRewardValue(price.Id(), price.quantity, true, [weak](bool paid) {
            if (BreakableSourceItem* self = weak.Get()) self->RechargeItem(paid);
        });
    }
    if (price.Id() == CurrencyConstants::GEM)
        engine::Log::Info("GemSpent CooldownSkipSource xp " + std::to_string(DataManager::ExperienceLevel()));
}

void BreakableSourceItem::RechargeItem(bool success) {
    if (!success) return;
    engine::Log::Info("Item_Cooldown_End_Gem " + ItemId() + " xp " +
                      std::to_string(DataManager::ExperienceLevel()));
    // The countdown stops here, so the stack advances once: by the skip, not again at the countdown's end.
    _totalRemainSeconds = 0.0f;
    _breakableSourcePlayerData.IncreaseCurrentStackIndex();
    HideTimer();
    if (IsSelected()) SetInfoView();
    SaveItemAndBoard();
}

// ---- the info bar ----

void BreakableSourceItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr || definition_ == nullptr) return;
    if (_totalRemainSeconds > 0.0f) {
        bar->SetDescription(RECHARGE_TEXT);
        return;
    }
    engine::Weak<BreakableSourceItem> weak(this);
    if (definition_->isDeletable) {
        bar->SetDeleteButton([weak] {
            if (BreakableSourceItem* item = weak.Get()) item->OnDeleteItem();
        });
        return;
    }
    bar->SetSellButton(breakableSourceItemDataSO->sellingCost, [weak] {
        if (BreakableSourceItem* item = weak.Get()) item->OnSellItem();
    });
}

// ---- selling and deleting ----

void BreakableSourceItem::Remove(bool sold) {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    SaveData();  // the undo brings back the record as it stands now
    if (BoardManager* board = BoardManager::Instance()) board->SetRemoveItemCellData(*cell);
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn()) spawn->StopAllAnimation();
    if (sold) {
        if (DataManager* wallet = DataManager::Instance())
            wallet->AddRewardValue(breakableSourceItemDataSO->sellingCost, true);
    } else if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles()) {
        effects->PlayBreakableItemDestroyEffect(cell->transform());
    }
    // Hide the frame only: resetting the selection would reset the info bar,
    // and with it the undo just remembered.
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->HideFrame();
    ResetCell();
    SaveBoardData();
    if (ItemHandler* items = ItemHandler::Instance()) items->RemoveItem(this);
    engine::DestroyImmediate(gameObject());
}

void BreakableSourceItem::OnSellItem() {
    Remove(true);
}

void BreakableSourceItem::OnDeleteItem() {
    Remove(false);
}

void BreakableSourceItem::OnUndoSellItem() {
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn())
        spawn->PlayItemSpawnAnimation(*this, {}, false);
    SaveItemAndBoard();
    const RewardData& price = breakableSourceItemDataSO->sellingCost;
    if (DataManager* wallet = DataManager::Instance())
        wallet->SubtractRewardValue(price.Id(), price.quantity, true);
}

void BreakableSourceItem::OnUndoDeleteItem() {
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn())
        spawn->PlayItemSpawnAnimation(*this, {}, false);
    SaveItemAndBoard();
}

// ---- dragging and the object's life ----

void BreakableSourceItem::OnStartDrag() {
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(false);
    if (engine::GameObject* ready = readyEffect.Get()) ready->SetActive(false);
}

void BreakableSourceItem::OnEndDrag() {
    ShowClock(!_canSpawn);
}

void BreakableSourceItem::OnEnable() {
    if (isItemDisable && definition_ != nullptr) RefreshTimer();
}

void BreakableSourceItem::OnDisable() {
    isItemDisable = true;
    _timerCoroutine.Stop();
}

// ---- helpers ----

void BreakableSourceItem::ShowClock(bool value) {
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(value);
    if (engine::GameObject* ready = readyEffect.Get()) ready->SetActive(!value);
}

}  // namespace game
