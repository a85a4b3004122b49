#include "game/MainGame/Gameplay/Items/Special/TimerSpecialItem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Ad/RewardAdData.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItemClock.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

ItemTemplate TimerSpecialItem::MakeTemplate() {
    engine::Template prefab{
        "TimerSpecialItem", [](engine::GameObject& root) {
            root.layer = BoardLayers::Item;
            engine::SpriteRenderer& renderer =
                ItemTemplateArt::AddRenderer(root, nullptr, ItemTemplateArt::kItemOrder);
            engine::BoxCollider2D& box = root.AddComponent<engine::BoxCollider2D>();
            TimerSpecialItem& item = root.AddComponent<TimerSpecialItem>();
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
        }};
    return ItemTemplate{game::ItemType::TimerSpecial, std::move(prefab)};
}

std::unique_ptr<engine::Component> TimerSpecialItem::Clone() const {
    auto copy = std::make_unique<TimerSpecialItem>();
    copy->spriteRenderer = spriteRenderer;
    copy->col = col;
    copy->_timer = _timer;
    return copy;
}

bool TimerSpecialItem::IsAnyTimerSpecialItemUnlocking() {
    ItemHandler* items = ItemHandler::Instance();
    const ItemHandler::ItemList* list =
        items == nullptr ? nullptr : items->GetItems(game::ItemType::TimerSpecial);
    if (list == nullptr) return false;
    return std::any_of(list->begin(), list->end(), [](const engine::Weak<BaseItem>& entry) {
        auto* chest = dynamic_cast<TimerSpecialItem*>(entry.Get());
        return chest != nullptr && chest->IsItemUnlocking();
    });
}

// ---- creating and loading ----

void TimerSpecialItem::Bind(std::shared_ptr<const game::BaseItemDataSO> definition) {
    definition_ = std::move(definition);
    data_ = dynamic_cast<const TimerSpecialItemSO*>(definition_.get());
    if (data_ == nullptr)
        throw std::logic_error("timer-special item: " + ItemId() + " has no timer-special definition");
}

void TimerSpecialItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    record_ = TimerSpecialItemPlayerData{};
    record_.itemId = ItemId();
    record_.remainingItemSpawn = data_->GetSpawnItem();
    _canSpawn = false;
    SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

void TimerSpecialItem::LoadItem(const std::string& data,
                                std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    // A starting board's record carries only the id and kind; a damaged one is logged. Both start locked.
    record_ = engine::json::ReadOr<TimerSpecialItemPlayerData>(data);
    record_.itemId = ItemId();
    LoadTimer();
    SetSprite();
    if (record_.remainingItemSpawn.empty()) {
        record_.remainingItemSpawn = data_->GetSpawnItem();
        _canSpawn = false;  // the saved start moment stays: the next load reads it again
    }
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

std::string TimerSpecialItem::GetData() {
    record_.itemType = game::ItemType::TimerSpecial;
    record_.remainingDrops = 0;
    record_.canSpawn = false;
    return engine::json::Write(record_);
}

// ---- the unlock clock ----

void TimerSpecialItem::LoadTimer() {
    ShowClock(false);
    if (record_.clickedTime == 0.0) return;  // locked
    int remaining = SpecialItemClock::RemainingSeconds(record_.clickedTime, data_->CoolDownTime);
    if (remaining <= 0) {
        _canSpawn = true;
        return;
    }
    StartCountdown(remaining);
}

void TimerSpecialItem::StartTimerCoroutine() {
    if (countdownRunning_ || record_.clickedTime != 0.0) return;
    record_.clickedTime = SpecialItemClock::NowMoment();
    SaveItemAndBoard();
    StartCountdown(data_->CoolDownTime);
    if (IsSelected()) SetInfoView();
}

void TimerSpecialItem::StartCountdown(int seconds) {
    _remainingTimeToUnlock = seconds;
    if (countdownRunning_) return;
    if (!gameObject().activeInHierarchy()) {
        _isItemDisable = true;  // loaded while hidden: showing it reloads the clock
        return;
    }
    countdownRunning_ = true;
    _timerCoroutine = StartCoroutine(Countdown());
}

void TimerSpecialItem::StopCountdown() {
    _timerCoroutine.Stop();
    countdownRunning_ = false;
}

engine::Routine TimerSpecialItem::Countdown() {
    ShowClock(true);
    const float total = static_cast<float>(std::max(1, data_->CoolDownTime));
    while (_remainingTimeToUnlock > 0) {
        if (Timer* timer = _timer.Get())
            timer->UpdateValue(static_cast<float>(_remainingTimeToUnlock) / total);
        co_await engine::WaitSeconds(1.0f);
        --_remainingTimeToUnlock;
        if (_remainingTimeToUnlock > 0 && _remainingTimeToUnlock % 60 == 0 && IsSelected()) {
            if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>())
                bar->SetSkipButtonText(std::to_string(GetCurrentSkipCost().quantity));
        }
    }
    co_await engine::NextFrame();
    countdownRunning_ = false;  // forgotten, not stopped: this is the countdown's own end
    HideTimer();
}

void TimerSpecialItem::HideTimer() {
    if (Timer* timer = _timer.Get()) timer->HideTimer();
    ShowClock(false);
    _canSpawn = true;
    // Only the selected item's bar is refreshed: another item's bar stays as the player left it.
    if (IsSelected()) SetInfoView();
}

RewardData TimerSpecialItem::GetCurrentSkipCost() const {
    if (data_ == nullptr) return RewardData();
    return SpecialItemClock::SkipCost(data_->unlockCost, _remainingTimeToUnlock, data_->CoolDownTime);
}

void TimerSpecialItem::UnlockSpecialItem() {
    if (!countdownRunning_) return;
    RewardData price = GetCurrentSkipCost();
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr) return;
    engine::Weak<TimerSpecialItem> weak(this);
    wallet->SubtractRewardValue(price.Id(), price.quantity, true, [weak](bool paid) {
        if (!paid) return;
        if (TimerSpecialItem* self = weak.Get()) self->OnPurchaseItem();
    });
    if (price.Id() == CurrencyConstants::GEM)
        engine::Log::Info("analytics: GemSpent TimerSpecial xp " +
                          std::to_string(DataManager::ExperienceLevel()));
}

void TimerSpecialItem::OnPurchaseItem() {
    if (data_ == nullptr) return;
    record_.clickedTime -= data_->CoolDownTime;
    StopCountdown();
    _remainingTimeToUnlock = 0;
    HideTimer();
    SaveItemAndBoard();
}

void TimerSpecialItem::OnAdButtonClick() {
    if (!countdownRunning_ || data_ == nullptr || !data_->canUnlockByAd) return;
    RewardAdData request;
    request.rewardAdPlace = RewardAdPlaceType::TIMER_SPECIAL;
    request.rewardValue = 0;
    request.location = "TimerSpecial";
    engine::Weak<TimerSpecialItem> weak(this);
    request.adCompletedAction = [weak] {
        if (TimerSpecialItem* self = weak.Get()) self->AdCompleted();
    };
    AdManager::ShowRewardedAd(request, "TimerSpecial");
}

void TimerSpecialItem::AdCompleted() {
    _isAdComplete = true;
    const int cut = static_cast<int>(CooldownPrice::AdCut(data_->CoolDownTime, data_->rechargePercentageForAd,
                                                          CooldownPrice::AdCutKind::WholeSeconds));
    // The start moment moves with the time left, so a reload finds the same time.
    _remainingTimeToUnlock -= cut;
    record_.clickedTime -= cut;
    if (IsSelected() && countdownRunning_) {
        if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>()) {
            engine::Weak<TimerSpecialItem> weak(this);
            bar->SetSkipButton(
                GetCurrentSkipCost(),
                [weak] {
                    if (TimerSpecialItem* self = weak.Get()) self->UnlockSpecialItem();
                },
                false);
        }
    }
    SaveItemAndBoard();
    // Not stopped here: the countdown ends a time at or below 0 at its next step.
}

// ---- the info bar ----

void TimerSpecialItem::SetInfoView() {
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr || data_ == nullptr) {
        BaseItem::SetInfoView();
        return;
    }
    engine::Weak<TimerSpecialItem> weak(this);
    if (record_.clickedTime == 0.0) {
        bar->SetInfoView(this);
        if (IsAnyTimerSpecialItemUnlocking()) {
            bar->SetGrayUnlockButton();
            bar->SetDescription(data_->GetDescriptionWhenAnotherItemUnlocking());
        } else {
            bar->SetUnlockButton([weak] {
                if (TimerSpecialItem* self = weak.Get()) self->StartTimerCoroutine();
            });
            bar->SetDescription(data_->GetDescriptionLockedItem());
        }
        return;
    }
    if (!countdownRunning_) {
        bar->SetInfoView(this);
        return;
    }
    bar->SetRechargeView(this, _remainingTimeToUnlock);
    bar->SetSkipButton(
        GetCurrentSkipCost(),
        [weak] {
            if (TimerSpecialItem* self = weak.Get()) self->UnlockSpecialItem();
        },
        false);
    if (data_->canUnlockByAd) {
        bar->SetAdButton([weak] {
            if (TimerSpecialItem* self = weak.Get()) self->OnAdButtonClick();
        });
    }
}

// ---- using it ----

void TimerSpecialItem::OnPointerSecondClick() {
    if (data_ == nullptr) return;
    if (_canSpawn) {
        BoardManager* board = BoardManager::Instance();
        if (board != nullptr && board->IsEmptyCellAvailable()) {
            SpawnItem();
            return;
        }
        Toast(GRID_FULL_TEXT);
        if (board != nullptr) board->ShowBoardFullShakeAnimation();
        return;
    }
    if (countdownRunning_) {
        Toast(UNLOCKING_TEXT);
        return;
    }
    ++_touchCount;
    if (!tapWindowOpen_) {
        tapWindowOpen_ = true;
        _touchCoroutine = StartCoroutine(TapWindow());
    }
    if (_touchCount >= 2) {
        if (!IsAnyTimerSpecialItemUnlocking()) {
            StartTimerCoroutine();
        } else {
            Toast(ONE_AT_A_TIME_TEXT);
        }
        return;
    }
    Toast(UNLOCK_FIRST_TEXT);
}

engine::Routine TimerSpecialItem::TapWindow() {
    co_await engine::WaitSeconds(kTapWindow);
    _touchCount = 0;
    tapWindowOpen_ = false;
}

void TimerSpecialItem::SpawnItem() {
    Cell* cell = MyCell();
    BoardManager* board = BoardManager::Instance();
    if (cell == nullptr || board == nullptr || record_.remainingItemSpawn.empty()) return;
    engine::Weak<TimerSpecialItem> weak(this);
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemDrop);
    std::string itemId = record_.GetRandomItem();
    board->GenerateItemAtNearestCell(itemId, *cell);
    if (weak.Get() == nullptr) return;
    SaveItemAndBoard();
    if (!record_.remainingItemSpawn.empty()) return;
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->TryResetFrame(this);
    if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
        effects->PlayItemDegradationEffect(transform());
    ResetCell();
    SaveBoardData();
    DestroyItem();
}

// ---- storage, dragging and the object's life ----

void TimerSpecialItem::OnEnterStorage() {
    LeaveBoardForStorage();
}

void TimerSpecialItem::OnExitStorage() {
    ReturnFromStorage();
}

void TimerSpecialItem::OnWrongDrop() {
    ReturnAfterWrongDrop();
}

void TimerSpecialItem::OnStartDrag() {
    ShowClock(false);
}

void TimerSpecialItem::OnEndDrag() {
    if (!_canSpawn && countdownRunning_) ShowClock(true);
}

void TimerSpecialItem::OnEnable() {
    if (!_isItemDisable) return;
    LoadTimer();  // stored chests keep unlocking by the clock
}

void TimerSpecialItem::OnDisable() {
    _isItemDisable = true;
    StopCountdown();
    _touchCoroutine.Stop();
    tapWindowOpen_ = false;
    _touchCount = 0;
}

void TimerSpecialItem::OnApplicationPause(bool paused) {
    if (paused) _isFromPause = true;
}

void TimerSpecialItem::OnApplicationFocus(bool) {
    if (_isAdComplete) {
        _isAdComplete = false;  // the ad's own return: the clock was already cut
        return;
    }
    if (!_isFromPause) return;
    _isFromPause = false;
    StopCountdown();
    LoadTimer();
    if (IsSelected()) SetInfoView();
}

// ---- helpers ----

void TimerSpecialItem::ShowClock(bool shown) {
    Timer* timer = _timer.Get();
    if (timer == nullptr) return;
    if (engine::GameObject* clock = timer->clock.Get()) clock->SetActive(shown);
}

}  // namespace game
