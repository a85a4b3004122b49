/*
 * Runs a chest from creation to removal. Init or LoadItem binds the definition and fills the
 * record; a timer chest then waits until its countdown ends or is skipped, both of which pass
 * through HideTimer to SetCanSpawn. Taps draw ids from the record one by one, saving after each
 * drop, until the last one empties the chest and schedules its destruction. The record's
 * clickedTime is the anchor of the countdown: 0 means not started, and the running clock is
 * rebuilt from it after loading, hiding or a return from the background.
 */
#include "game/MainGame/Gameplay/Items/Special/SpecialItem.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/ItemAction.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/NearestCellDrop.h"
#include "game/MainGame/Gameplay/Items/SkipAdOffer.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {}  // namespace

ItemTemplate SpecialItem::MakeTemplate() {
    engine::Template prefab{
        "SpecialItem", [](engine::GameObject& root) {
            SpecialItem& item = ItemBody::Add<SpecialItem>(root);
            item._timer = &UnlockCountdown::AddRing(root, ItemTemplateArt::kOverlayOrder + 1);
            item._maxTick = &ItemTemplateArt::AddMaxTick(root, ItemTemplateArt::kOverlayOrder + 2);
        }};
    return ItemTemplate{game::ItemType::Special, std::move(prefab)};
}

std::unique_ptr<engine::Component> SpecialItem::Clone() const {
    std::unique_ptr<SpecialItem> copy = ItemBody::Copy(*this);
    copy->_timer = _timer;
    copy->_maxTick = _maxTick;
    return copy;
}

// ---- creating and loading ----

void SpecialItem::Bind(std::shared_ptr<const game::BaseItemDataSO> definition) {
    // Has to run before anything else in Init and LoadItem: the record, the timer checks and the
    // price all read data_, which points into the object that definition_ keeps alive.
    data_ = ItemBody::Bind<SpecialItemDataSO>(definition_, std::move(definition), "special item", "special");
    unlock_.Bind(data_->CoolDownTime, data_->unlockCost, _timer);
}

void SpecialItem::FreshRecord() {
    _specialItemPlayerData = SpecialItemPlayerData{};
    _specialItemPlayerData.itemId = ItemId();
    // The drop set is picked once and stored in the record, so a reload continues the same set
    // instead of picking another.
    _specialItemPlayerData.remainingItemSpawn = data_->PickDropSet();
}

void SpecialItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    FreshRecord();
    SetSprite();
    ItemBody::Register(*this);
    TryStartTutorial();
}

void SpecialItem::TryStartTutorial() {
    // Skips chests that need no unlocking, are already open or are counting down.
    if (!IsTimerItem() || _canSpawn || unlock_.Running()) return;
    StartCoroutine(UnlockCountdown::StartTutorialNextFrame(TutorialType::RewardChest,
                                                           ItemAction(*this, &SpecialItem::OnPurchaseItem)));
}

void SpecialItem::LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    SpecialItemPlayerData record;
    // A starting board's record carries only the id and kind; a damaged one is logged. Both start afresh.
    if (engine::json::TryRead(data, record) && !record.remainingItemSpawn.empty()) {
        _specialItemPlayerData = std::move(record);
        // The id comes from the bound definition, overriding whatever the saved text held.
        _specialItemPlayerData.itemId = ItemId();
    } else {
        FreshRecord();
    }
    // Settles _canSpawn and the countdown before TryStartTutorial reads them; otherwise an
    // unlocking chest would look untouched and start the tutorial.
    LoadTimer();
    SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    TryStartTutorial();
}

std::string SpecialItem::GetData() {
    // Stamped on writing, because FreshRecord sets the id and the drops but not the kind.
    _specialItemPlayerData.itemType = game::ItemType::Special;
    return engine::json::Write(_specialItemPlayerData);
}

std::string SpecialItem::Description() const {
    return data_ == nullptr ? std::string() : data_->description;
}

void SpecialItem::SetSprite() {
    ItemBody::ShowMaxTick(_maxTick.Get(), definition_.get());
    BaseItem::SetSprite();
}

// ---- the unlock clock ----

void SpecialItem::LoadTimer() {
    if (!IsTimerItem()) {
        unlock_.ShowClock(false);
        _canSpawn = true;
        return;
    }
    // Resumes from the saved start moment, not from a stored remainder: with a CoolDownTime of
    // 600, a chest started 400 seconds ago has 200 left.
    const UnlockCountdown::State state = unlock_.Resume(*this, _specialItemPlayerData.clickedTime,
                                                        ItemAction(*this, &SpecialItem::FinishCountdown));
    if (state == UnlockCountdown::State::Over) _canSpawn = true;
    if (state == UnlockCountdown::State::Hidden) isItemDisable = true;  // showing it reloads the clock
}

void SpecialItem::StartTimerCoroutine() {
    // A non-zero clickedTime blocks a second start, so pressing again cannot move the start moment
    // and lengthen the wait.
    if (unlock_.Running() || !IsTimerItem() || _specialItemPlayerData.clickedTime != 0.0) return;
    ItemAnalytics::SpecialItem_Open(DataManager::ExperienceLevel(), ItemId());
    // The moment is recorded before the save, so closing the game right after the press does not
    // lose the start.
    _specialItemPlayerData.clickedTime = RestClock::NowMoment();
    SaveItemAndBoard();
    StartCountdown(data_->CoolDownTime);
    if (IsSelected()) SetInfoView();
}

void SpecialItem::StartCountdown(int seconds) {
    if (!unlock_.Start(*this, seconds, ItemAction(*this, &SpecialItem::FinishCountdown)))
        isItemDisable = true;  // started while hidden: showing it reloads the clock
}

void SpecialItem::FinishCountdown() {
    ItemAnalytics::SpecialItem_Timeout(DataManager::ExperienceLevel(), ItemId());
    UnlockCountdown::StopTutorial(TutorialType::RewardChest);
    if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>()) bar->SetTutorialFreeButton(nullptr);
    HideTimer();
}

void SpecialItem::HideTimer() {
    // The timer's callback may run after the chest is gone, so it holds a weak reference. With a
    // timer present, _canSpawn turns true in that callback; without one, at once.
    engine::Weak<SpecialItem> weak(this);
    if (Timer* timer = _timer.Get()) {
        timer->HideTimer([weak](bool) {
            if (SpecialItem* self = weak.Get()) self->SetCanSpawn(true);
        });
    } else {
        SetCanSpawn(true);
    }
    unlock_.ShowClock(false);
    // Only the selected item's bar is refreshed: another item's bar stays as the player left it.
    if (IsSelected()) SetInfoView();
}

void SpecialItem::SetCanSpawn(bool value) {
    // Forgets the countdown without stopping it: this runs at the countdown's own end.
    unlock_.Forget();
    _canSpawn = value;
}

RewardData SpecialItem::GetCurrentSkipCost() const {
    if (data_ == nullptr) return RewardData();
    return unlock_.SkipCost();
}

void SpecialItem::UnlockSpecialItem() {
    // The skip price belongs to a running countdown, so there is nothing to sell before it starts
    // or after it ends.
    if (!unlock_.Running()) return;
    engine::Weak<SpecialItem> weak(this);
    // Copied so that the spending can still be reported if the chest is destroyed before the
    // payment answers.
    const std::string itemId = ItemId();
    SkipAdOffer::Pay(
        GetCurrentSkipCost(),
        [weak, itemId](bool paid) {
            if (!paid) return;
            if (SpecialItem* self = weak.Get()) self->OnPurchaseItem();
            ItemAnalytics::SpecialItem_Gem_Spent(DataManager::ExperienceLevel(), itemId);
        },
        "");
}

void SpecialItem::OnPurchaseItem() {
    // Unlike UnlockSpecialItem this does not require a running countdown, since the tutorial's
    // free button opens a chest that was not started.
    if (data_ == nullptr) return;
    unlock_.Open(_specialItemPlayerData.clickedTime);
    HideTimer();
    SaveItemAndBoard();
}

// ---- the info bar ----

void SpecialItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr || data_ == nullptr) return;
    // The start button is offered while no start moment is recorded. Once the countdown runs, the
    // code below shows the skip price and the time left instead.
    if (_specialItemPlayerData.clickedTime == 0.0 && IsTimerItem())
        bar->SetUnlockButton(ItemAction(*this, &SpecialItem::StartTimerCoroutine));
    if (!unlock_.Running()) {
        bar->HideUnlockCostButton();
        return;
    }
    bar->SetUnlockCostButton(GetCurrentSkipCost(), ItemAction(*this, &SpecialItem::UnlockSpecialItem));
    bar->StartTimerForActionText(unlock_.Left());
}

// ---- using it ----

void SpecialItem::OnPointerSecondClick() {
    // emptied_ refuses taps during the 0.6 seconds in which the empty chest still exists.
    if (emptied_ || data_ == nullptr) return;
    if (IsTimerItem() && !_canSpawn) return;  // locked or unlocking: a tap does nothing
    if (data_->isEnergyConsumable && !NearestCellDrop::HaveEnoughEnergy()) {
        NearestCellDrop::OfferEnergy("special item");
        return;
    }
    // Energy is checked above but paid inside SpawnItem, so a full board costs the player nothing.
    if (NearestCellDrop::HasRoom(*this)) SpawnItem();
}

void SpecialItem::SpawnItem() {
    Cell* cell = MyCell();
    BoardManager* board = BoardManager::Instance();
    if (cell == nullptr || board == nullptr || RemainingSpawnItemCount() == 0) return;
    // Paying and dropping call into other systems that may destroy this chest, so the weak
    // reference is tested after each before members are touched again.
    engine::Weak<SpecialItem> weak(this);
    if (data_->isEnergyConsumable) {
        NearestCellDrop::PayEnergy();
        if (weak.Get() == nullptr) return;
    }
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemDrop);
    // Takes the id out of the record before the drop, so the save below writes the shortened list.
    // With 3 ids, two taps return early at the count check and the third goes on to empty the
    // chest.
    std::string itemId = _specialItemPlayerData.GetRandomItem();
    NearestCellDrop::Drop(itemId, *cell);
    if (weak.Get() == nullptr) return;
    SaveItemAndBoard();
    if (RemainingSpawnItemCount() > 0) return;
    emptied_ = true;
    if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
        effects->PlayItemDegradationEffect(transform());
    // The cell is released and the board saved now, not after the delay, so the saved board does
    // not depend on the removal having happened.
    ResetCell();
    SaveBoardData();
    ItemAnalytics::SpecialItem_Empty(ItemId(), DataManager::ExperienceLevel());
    // Hides the chest and stops it taking touches while the object itself lives on for the
    // DestroyLater coroutine.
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

void SpecialItem::OnStartDrag() {
    // Hides the clock's picture but leaves the countdown running; OnEndDrag shows it again if the
    // chest is still unlocking.
    unlock_.ShowClock(false);
}

void SpecialItem::OnEndDrag() {
    if (IsTimerItem() && !_canSpawn && unlock_.Running()) unlock_.ShowClock(true);
}

void SpecialItem::OnEnable() {
    // The flag is false on the first enabling, when Init or LoadItem does the setting up; later it
    // marks a countdown that has to be rebuilt.
    if (!isItemDisable) return;
    LoadTimer();  // stored chests keep unlocking by the clock
}

void SpecialItem::OnDisable() {
    isItemDisable = true;
    // Stopping loses no progress, because clickedTime stays in the record and LoadTimer works from
    // it.
    unlock_.Stop();
}

void SpecialItem::OnApplicationPause(bool paused) {
    background_.OnPause(paused);
}

void SpecialItem::OnApplicationFocus(bool focused) {
    if (!background_.OnFocus(focused)) return;
    // The old countdown is stopped before LoadTimer starts one that accounts for the time spent in
    // the background; otherwise two could run side by side.
    unlock_.Stop();
    LoadTimer();
}

}  // namespace game
