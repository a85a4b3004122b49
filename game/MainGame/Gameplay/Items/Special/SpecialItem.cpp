#include "game/MainGame/Gameplay/Items/Special/SpecialItem.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItemClock.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

constexpr const char* kEnergy = "Energy";

/// The energy handler's enough-check; the wallet's own amount while no handler runs.
bool HaveEnoughEnergy() {
    if (GameEnergyHandler* energy = GameEnergyHandler::Instance()) return energy->HaveEnoughEnergy();
    DataManager* wallet = DataManager::Instance();
    return wallet != nullptr && wallet->GetRewardValue(kEnergy) >= 1;
}

void OutOfEnergy() {
    if (GameEnergyHandler* energy = GameEnergyHandler::Instance()) {
        energy->OnEnoughEnergyNotAvailable();
    } else {
        engine::Log::Warning("special item: out of energy and no energy handler to offer more");
    }
}

std::string Analytics(const char* event, const std::string& itemId) {
    return std::string("analytics: ") + event + " xp " + std::to_string(DataManager::ExperienceLevel()) +
           " " + itemId;
}

}  // namespace

ItemTemplate SpecialItem::MakeTemplate() {
    engine::Template prefab{
        "SpecialItem", [](engine::GameObject& root) {
            root.layer = BoardLayers::Item;
            engine::SpriteRenderer& renderer =
                ItemTemplateArt::AddRenderer(root, nullptr, ItemTemplateArt::kItemOrder);
            engine::BoxCollider2D& box = root.AddComponent<engine::BoxCollider2D>();
            SpecialItem& item = root.AddComponent<SpecialItem>();
            item.spriteRenderer = &renderer;
            item.col = &box;
            engine::GameObject& ring = engine::GameObject::Create("TimerRing", &root);
            ItemTemplateArt::AddRenderer(
                ring,
                ItemTemplateArt::Tile("Board/UnlockRing", engine::Color(0.95f, 0.6f, 0.15f, 1.0f), true),
                ItemTemplateArt::kOverlayOrder + 1);
            ring.SetActive(false);
            Timer& timer = root.AddComponent<Timer>();
            timer.clock = &ring;
            item._timer = &timer;
            engine::GameObject& max = ItemTemplateArt::AddMaxTick(root, ItemTemplateArt::kOverlayOrder + 2);
            item._maxTick = &max;
        }};
    return ItemTemplate{game::ItemType::Special, std::move(prefab)};
}

std::unique_ptr<engine::Component> SpecialItem::Clone() const {
    auto copy = std::make_unique<SpecialItem>();
    copy->spriteRenderer = spriteRenderer;
    copy->col = col;
    copy->_timer = _timer;
    copy->_maxTick = _maxTick;
    return copy;
}

// ---- creating and loading ----

void SpecialItem::Bind(std::shared_ptr<const game::BaseItemDataSO> definition) {
    definition_ = std::move(definition);
    data_ = dynamic_cast<const SpecialItemDataSO*>(definition_.get());
    if (data_ == nullptr) throw std::logic_error("special item: " + ItemId() + " has no special definition");
}

void SpecialItem::FreshRecord() {
    _specialItemPlayerData = SpecialItemPlayerData{};
    _specialItemPlayerData.itemId = ItemId();
    _specialItemPlayerData.remainingItemSpawn = data_->PickDropSet();
}

void SpecialItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    FreshRecord();
    SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

void SpecialItem::LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    SpecialItemPlayerData record;
    // A starting board's record carries only the id and kind; a damaged one is logged. Both start afresh.
    if (engine::json::TryRead(data, record) && !record.remainingItemSpawn.empty()) {
        _specialItemPlayerData = std::move(record);
        _specialItemPlayerData.itemId = ItemId();
    } else {
        FreshRecord();
    }
    LoadTimer();
    SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
}

std::string SpecialItem::GetData() {
    _specialItemPlayerData.itemType = game::ItemType::Special;
    return engine::json::Write(_specialItemPlayerData);
}

std::string SpecialItem::Description() const {
    return data_ == nullptr ? std::string() : data_->description;
}

void SpecialItem::SetSprite() {
    if (engine::GameObject* marker = _maxTick.Get())
        marker->SetActive(definition_ != nullptr && definition_->IsMaxLevel());
    BaseItem::SetSprite();
}

// ---- the unlock clock ----

void SpecialItem::LoadTimer() {
    ShowClock(false);
    if (IsTimerItem() && _specialItemPlayerData.clickedTime == 0.0) return;  // still locked
    if (IsTimerItem()) {
        int remaining =
            SpecialItemClock::RemainingSeconds(_specialItemPlayerData.clickedTime, data_->CoolDownTime);
        if (remaining > 0) {
            StartCountdown(remaining);
            return;
        }
    }
    _canSpawn = true;
}

void SpecialItem::StartTimerCoroutine() {
    if (countdownRunning_ || !IsTimerItem() || _specialItemPlayerData.clickedTime != 0.0) return;
    engine::Log::Info(Analytics("SpecialItem_Open", ItemId()));
    _specialItemPlayerData.clickedTime = SpecialItemClock::NowMoment();
    SaveItemAndBoard();
    StartCountdown(data_->CoolDownTime);
    if (IsSelected()) SetInfoView();
}

void SpecialItem::StartCountdown(int seconds) {
    _remainingTimeToUnlock = seconds;
    if (countdownRunning_) return;
    if (!gameObject().activeInHierarchy()) {
        isItemDisable = true;  // loaded while hidden: showing it reloads the clock
        return;
    }
    countdownRunning_ = true;
    _timerCoroutine = StartCoroutine(Countdown());
}

void SpecialItem::StopCountdown() {
    _timerCoroutine.Stop();
    countdownRunning_ = false;
}

engine::Routine SpecialItem::Countdown() {
    ShowClock(true);
    const float total = static_cast<float>(std::max(1, data_->CoolDownTime));
    while (_remainingTimeToUnlock > 0) {
        if (Timer* timer = _timer.Get())
            timer->UpdateValue(static_cast<float>(_remainingTimeToUnlock) / total);
        co_await engine::WaitSeconds(1.0f);
        --_remainingTimeToUnlock;
        // The price only changes at whole minutes.
        if (_remainingTimeToUnlock > 0 && _remainingTimeToUnlock % 60 == 0 && IsSelected()) {
            if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>())
                bar->SetSkipButtonText(std::to_string(GetCurrentSkipCost().quantity));
        }
    }
    co_await engine::NextFrame();
    FinishCountdown();
}

void SpecialItem::FinishCountdown() {
    engine::Log::Info(Analytics("SpecialItem_Timeout", ItemId()));
    if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>()) bar->SetTutorialFreeButton(nullptr);
    countdownRunning_ = false;
    HideTimer();
}

void SpecialItem::HideTimer() {
    engine::Weak<SpecialItem> weak(this);
    if (Timer* timer = _timer.Get()) {
        timer->HideTimer([weak](bool) {
            if (SpecialItem* self = weak.Get()) self->SetCanSpawn(true);
        });
    } else {
        SetCanSpawn(true);
    }
    ShowClock(false);
    // Only the selected item's bar is refreshed: another item's bar stays as the player left it.
    if (IsSelected()) SetInfoView();
}

void SpecialItem::SetCanSpawn(bool value) {
    // Forgets the countdown without stopping it: this runs at the countdown's own end.
    countdownRunning_ = false;
    _canSpawn = value;
}

RewardData SpecialItem::GetCurrentSkipCost() const {
    if (data_ == nullptr) return RewardData();
    return SpecialItemClock::SkipCost(data_->unlockCost, _remainingTimeToUnlock, data_->CoolDownTime);
}

void SpecialItem::UnlockSpecialItem() {
    if (!countdownRunning_) return;
    RewardData price = GetCurrentSkipCost();
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr) return;
    engine::Weak<SpecialItem> weak(this);
    const std::string itemId = ItemId();
    wallet->SubtractRewardValue(price.Id(), price.quantity, true, [weak, itemId](bool paid) {
        if (!paid) return;
        if (SpecialItem* self = weak.Get()) self->OnPurchaseItem();
        engine::Log::Info(Analytics("SpecialItem_Gem_Spent", itemId));
    });
}

void SpecialItem::OnPurchaseItem() {
    if (data_ == nullptr) return;
    _specialItemPlayerData.clickedTime -= data_->CoolDownTime;
    StopCountdown();
    _remainingTimeToUnlock = 0;
    HideTimer();
    SaveItemAndBoard();
}

// ---- the info bar ----

void SpecialItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr || data_ == nullptr) return;
    engine::Weak<SpecialItem> weak(this);
    if (_specialItemPlayerData.clickedTime == 0.0 && IsTimerItem()) {
        bar->SetUnlockButton([weak] {
            if (SpecialItem* self = weak.Get()) self->StartTimerCoroutine();
        });
    }
    if (!countdownRunning_) {
        bar->HideUnlockCostButton();
        return;
    }
    bar->SetUnlockCostButton(GetCurrentSkipCost(), [weak] {
        if (SpecialItem* self = weak.Get()) self->UnlockSpecialItem();
    });
    bar->StartTimerForActionText(_remainingTimeToUnlock);
}

// ---- using it ----

void SpecialItem::OnPointerSecondClick() {
    if (emptied_ || data_ == nullptr) return;
    const bool enoughEnergy = !data_->isEnergyConsumable || HaveEnoughEnergy();
    if (IsTimerItem()) {
        if (!_canSpawn) return;  // locked or unlocking: a tap does nothing
        if (!enoughEnergy) {
            OutOfEnergy();
            return;
        }
    } else if (!enoughEnergy) {
        OutOfEnergy();
        return;
    }
    BoardManager* board = BoardManager::Instance();
    if (board != nullptr && board->IsEmptyCellAvailable()) {
        SpawnItem();
        return;
    }
    if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
        toasts->PlayImageToastMessageAnimation(transform().position(), nullptr, GRID_FULL_TEXT);
    if (board != nullptr) board->ShowBoardFullShakeAnimation();
}

void SpecialItem::SpawnItem() {
    Cell* cell = MyCell();
    BoardManager* board = BoardManager::Instance();
    if (cell == nullptr || board == nullptr || RemainingSpawnItemCount() == 0) return;
    engine::Weak<SpecialItem> weak(this);
    if (data_->isEnergyConsumable) {
        if (DataManager* wallet = DataManager::Instance()) wallet->SubtractRewardValue(kEnergy, 1, true);
        if (weak.Get() == nullptr) return;
    }
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemDrop);
    std::string itemId = _specialItemPlayerData.GetRandomItem();
    board->GenerateItemAtNearestCell(itemId, *cell);
    if (weak.Get() == nullptr) return;
    SaveItemAndBoard();
    if (RemainingSpawnItemCount() > 0) return;
    emptied_ = true;
    if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
        effects->PlayItemDegradationEffect(transform());
    ResetCell();
    SaveBoardData();
    engine::Log::Info(Analytics("SpecialItem_Empty", ItemId()));
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetEnabled(false);
    if (engine::Collider2D* collider = Collider()) collider->SetEnabled(false);
    if (engine::GameObject* marker = _maxTick.Get()) marker->SetActive(false);
    StartCoroutine(DestroyLater());
}

engine::Routine SpecialItem::DestroyLater() {
    co_await engine::WaitSeconds(kDestroyDelay);
    DestroyItem();
}

// ---- storage, dragging and the object's life ----

void SpecialItem::OnEnterStorage() {
    LeaveBoardForStorage();
}

void SpecialItem::OnExitStorage() {
    ReturnFromStorage();
}

void SpecialItem::OnWrongDrop() {
    ReturnAfterWrongDrop();
}

void SpecialItem::OnStartDrag() {
    ShowClock(false);
}

void SpecialItem::OnEndDrag() {
    if (IsTimerItem() && !_canSpawn && countdownRunning_) ShowClock(true);
}

void SpecialItem::OnEnable() {
    if (!isItemDisable) return;
    LoadTimer();  // stored chests keep unlocking by the clock
}

void SpecialItem::OnDisable() {
    isItemDisable = true;
    StopCountdown();
}

void SpecialItem::OnApplicationPause(bool paused) {
    if (paused) _isFromPause = true;
}

void SpecialItem::OnApplicationFocus(bool focused) {
    if (!focused || !_isFromPause) return;
    _isFromPause = false;
    StopCountdown();
    LoadTimer();
}

// ---- helpers ----

void SpecialItem::ShowClock(bool shown) {
    Timer* timer = _timer.Get();
    if (timer == nullptr) return;
    if (engine::GameObject* clock = timer->clock.Get()) clock->SetActive(shown);
}

}  // namespace game
