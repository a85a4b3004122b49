/*
 * Runs a tapped board item that holds several stacks, waits between them and breaks after the
 * last, leaving a reward if it has one. Init draws a drop count for each stack and LoadItem
 * restores those counts from the record. A tap passes the checks in OnPointerSecondClick and
 * reaches SpawnItem, which takes one item from the current stack and starts the wait when that
 * empties it. The wait ends by its countdown, by a paid skip or in RefreshTimer after time away,
 * and each of these moves the record to the next stack. _canSpawn is not saved but worked out
 * again from the record.
 */
#include "game/MainGame/Gameplay/Items/Sources/BreakableSourceItem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/Gameplay/Items/ItemAction.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemRemoval.h"
#include "game/MainGame/Gameplay/Items/NearestCellDrop.h"
#include "game/MainGame/Gameplay/Items/SkipAdOffer.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

/// What follows the break, once the source is gone: the effect and the reward in its cell.
void LeaveReward(const engine::Weak<Cell>& freed, const std::string& rewardId) {
    // The cell is held weakly because the board may have dropped it by now. An empty reward id
    // still plays the effect and leaves the cell free.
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
    engine::Template prefab{"BreakableSourceItem",
                            [](engine::GameObject& root) { ItemBody::AddSource<BreakableSourceItem>(root); }};
    return ItemTemplate{game::ItemType::Breakable, std::move(prefab)};
}

std::unique_ptr<engine::Component> BreakableSourceItem::Clone() const {
    return ItemBody::CopySource(*this);
}

// ---- creating and loading ----

void BreakableSourceItem::Bind(std::shared_ptr<const game::BaseItemDataSO> definition) {
    // Must run before anything that reads stacks, intervals or costs. The typed pointer relies on
    // definition_ to keep the definition alive.
    breakableSourceItemDataSO = ItemBody::Bind<BreakableSourceItemDataSO>(
        definition_, std::move(definition), "breakable source", "breakable-source");
    breakableSourceItemDataSO->SetTransform(&gameObject());
}

void BreakableSourceItem::SetInitialPlayerData() {
    // Starts from an empty record, so no stack index or spawn moment of an earlier one survives.
    // The random counts are drawn once here and kept in the record, so loading does not draw them
    // again.
    _breakableSourcePlayerData = BreakableSourcePlayerData{};
    _breakableSourcePlayerData.itemId = ItemId();
    _breakableSourcePlayerData.itemType = game::ItemType::Breakable;
    for (const SourceDropsData& stack : breakableSourceItemDataSO->sourceDropsDataList)
        _breakableSourcePlayerData.stacksRemainCount.push_back(stack.RandomDropsCount());
}

void BreakableSourceItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    SetInitialPlayerData();
    // Ready only if the first stack holds something; a drawn count of 0 leaves the source not
    // ready.
    SetCanSpawn(_breakableSourcePlayerData.IsItemInCurrentStack());
    _itemSpawnInterval = GetIntervalForGenerateNextItem();
    SetSprite();
    ShowClock(false);
    ItemBody::Register(*this, breakableSourceItemDataSO,
                       ItemAction(*this, &BreakableSourceItem::TryShowTutorial));
}

void BreakableSourceItem::TryShowTutorial() {
    if (ItemId() != kDiscoveryTutorialSource) return;
    if (TutorialManager* tutorials = TutorialManager::Instance())
        tutorials->ActivateTutorial(TutorialType::NewItemDiscovery);
}

void BreakableSourceItem::LoadItem(const std::string& data,
                                   std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    _breakableSourcePlayerData =
        ItemBody::ReadRecord<BreakableSourcePlayerData>(data, "breakable source", ItemId());
    // A starting-board record (id and kind only), a definition whose number of
    // stacks changed, or a stack index past the stacks starts over with fresh counts.
    const std::size_t stacks = breakableSourceItemDataSO->sourceDropsDataList.size();
    // With 3 stacks in the definition, a record with 2 counts or with index 3 is replaced, while
    // indexes 0 to 2 are kept. The fresh record is saved at once, so the next load finds the same
    // counts.
    if (_breakableSourcePlayerData.stacksRemainCount.size() != stacks ||
        _breakableSourcePlayerData.currentStackIndex < 0 ||
        _breakableSourcePlayerData.currentStackIndex >= static_cast<int>(stacks)) {
        SetInitialPlayerData();
        SaveData();
    }
    // RefreshTimer measures the time left against this interval, so it has to be set first. It
    // depends on the stack index and therefore follows the check above.
    _itemSpawnInterval = GetIntervalForGenerateNextItem();
    SetSprite();
    RefreshTimer();
    ItemBody::Register(*this);
}

std::string BreakableSourceItem::GetData() {
    _breakableSourcePlayerData.itemType = game::ItemType::Breakable;
    return engine::json::Write(_breakableSourcePlayerData);
}

void BreakableSourceItem::SetSprite() {
    BaseItem::SetSprite();
    ItemBody::ShowMaxTick(_maxTick.Get(), definition_.get());
}

int BreakableSourceItem::GetIntervalForGenerateNextItem() const {
    // The index moves only when a wait is over, so during the wait after stack 0 this asks for the
    // interval of stack 1, the one about to open.
    return breakableSourceItemDataSO->GetIntervalTime(_breakableSourcePlayerData.currentStackIndex + 1);
}

void BreakableSourceItem::SetCanSpawn(bool value) {
    _canSpawn = value;
}

// ---- the wait ----

void BreakableSourceItem::RefreshTimer() {
    ShowClock(false);
    // A new source has no spawn moment yet (0): that reads as long ago.
    const int left = RestClock::SecondsLeft(_breakableSourcePlayerData.lastItemSpawnTime, _itemSpawnInterval);
    // Items in the current stack make the source ready whatever the clock says; the time left
    // matters only for an empty one.
    SetCanSpawn(_breakableSourcePlayerData.IsItemInCurrentStack());
    if (_canSpawn) return;
    // With an interval of 600 seconds and the last drop 598 seconds ago, 2 are left and the
    // countdown resumes. At 599 seconds the next stack opens straight away.
    if (left >= 2) {
        rest_.SetLeft(static_cast<float>(left));
        StartTimer();
        ShowClock(true);
        return;
    }
    // Over, or as good as over (under 2 s): the next stack opens now. Waiting
    // for a later resume would leave the source neither ready nor waiting.
    rest_.SetLeft(0.0f);
    _breakableSourcePlayerData.IncreaseCurrentStackIndex();
    // Worked out again from the record instead of set to true, since the next stack may hold
    // nothing.
    SetCanSpawn(_breakableSourcePlayerData.IsItemInCurrentStack());
}

void BreakableSourceItem::ShowTimer() {
    // Puts the source into its waiting look with the full interval on the clock, but does not
    // start the countdown. The time is set before SetInfoView, which picks its button by the time
    // left.
    SetCanSpawn(false);
    rest_.SetLeft(static_cast<float>(_itemSpawnInterval));
    ShowClock(true);
    if (IsSelected()) SetInfoView();
}

void BreakableSourceItem::StartTimer() {
    rest_.Start(*this, ItemAction(*this, &BreakableSourceItem::TimerEnd),
                ItemAction(*this, &BreakableSourceItem::TimerStep));
}

void BreakableSourceItem::TimerStep() {
    SkipAdOffer::RefreshPriceAtWholeMinute(*this, static_cast<int>(rest_.Left()), GetSkipCost());
}

void BreakableSourceItem::TimerEnd() {
    // The time left must be 0 before HideTimer refreshes the info bar, or the bar would offer a
    // skip again. Nothing is saved here: the record saved at the last drop still holds the spawn
    // moment, and RefreshTimer reaches the same stack from it.
    rest_.SetLeft(0.0f);
    _breakableSourcePlayerData.IncreaseCurrentStackIndex();
    HideTimer();
}

void BreakableSourceItem::HideTimer() {
    ShowClock(false);
    SetCanSpawn(true);
    rest_.Stop();  // from inside the countdown it ends at its return
    if (IsSelected()) SetInfoView();
}

// ---- the tap and the drop ----

void BreakableSourceItem::OnPointerSecondClick() {
    // The order of checks decides which answer the player gets: missing energy first, then the
    // recharging toast, then a full board. Energy is paid only after all three pass.
    if (!NearestCellDrop::HaveEnoughEnergy()) {
        NearestCellDrop::OfferEnergy("breakable source");
        return;
    }
    if (!_canSpawn) {
        Toast(MessageType::Recharging);
        return;
    }
    if (!NearestCellDrop::HasRoom(*this)) return;
    // Paying calls into other systems, so the weak handle tells whether this source still exists
    // before it drops anything.
    engine::Weak<BreakableSourceItem> weak(this);
    NearestCellDrop::PayEnergy();
    if (weak.Get() == nullptr) return;
    SpawnItem();
}

void BreakableSourceItem::SpawnItem() {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemSpawn);
    BreakableSourcePlayerData& record = _breakableSourcePlayerData;
    // Counted down before the item is looked up, so GetItemIdByIndex receives what is left after
    // this drop: a stack of 5 asks with 4 first and with 0 for its final item.
    record.ReduceCurrentStackRemain();
    // The last stack gets no wait, as the source breaks instead. The index stays on the emptied
    // stack, so the lookup below still reads the right one.
    if (!record.IsItemInCurrentStack() && !record.IsLastStack()) {
        ItemAnalytics::ItemCooldownStart("Breakable", ItemId(), DataManager::ExperienceLevel());
        _itemSpawnInterval = GetIntervalForGenerateNextItem();
        ShowTimer();
        // This moment goes into the record, and RefreshTimer later works out the time left from
        // it.
        record.lastItemSpawnTime = RestClock::NowMoment();
        StartTimer();
    }
    // The last drops of a stack are its fixed items, the very last one first in the list.
    const std::string itemId = breakableSourceItemDataSO->GetItemIdByIndex(record.currentStackIndex,
                                                                           record.RemainItemOfCurrentStack());
    NearestCellDrop::Drop(itemId, *cell);
    // One save covers the lower count and, after an emptied stack, the start of the wait.
    SaveData();
    if (record.IsLastStackEmpty()) {
        // Reward and cell are copied into locals while the members can still be read. ResetCell
        // lets go of the cell, so MyCell must be asked before it.
        const std::string rewardId =
            breakableSourceItemDataSO->IsRewardAvailable() ? breakableSourceItemDataSO->GetRewardItem() : "";
        engine::Weak<Cell> freed(MyCell());
        ResetCell();
        DestroyItem();  // this object is gone from here on
        LeaveReward(freed, rewardId);
        // The member SaveBoardData used below needs a live object, so this path goes through the
        // handler directly. It also runs after LeaveReward, so the saved board includes the
        // reward.
        if (BoardDataHandler* data = BoardDataHandler::Instance()) data->SaveBoardData();
        return;
    }
    SaveBoardData();
}

// ---- skip ----

RewardData BreakableSourceItem::GetSkipCost() const {
    // The price depends on the whole seconds left and the length of this wait, so it changes as
    // the countdown runs.
    const RewardData& cost = breakableSourceItemDataSO->rechargeCost;
    return RewardData(cost.rewardId, CooldownPrice::FreeLastMinuteSkipCost(
                                         static_cast<int>(rest_.Left()), _itemSpawnInterval, cost.quantity));
}

void BreakableSourceItem::OnSkipButtonClick() {
    if (rest_.Left() <= 0.0f) return;  // nothing left to skip
    // ItemAnswer passes the outcome of the payment to RechargeItem, which opens the next stack
    // only on success.
    SkipAdOffer::Pay(GetSkipCost(), ItemAnswer(*this, &BreakableSourceItem::RechargeItem),
                     "CooldownSkipSource");
}

void BreakableSourceItem::RechargeItem(bool success) {
    // After a failed payment the countdown simply runs on.
    if (!success) return;
    ItemAnalytics::ItemCooldownEndWithGem(ItemId(), DataManager::ExperienceLevel());
    // The countdown stops here, so the stack advances once: by the skip, not again at the countdown's end.
    rest_.SetLeft(0.0f);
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
    // One button is shown at a time: the skip during a wait, then delete for a deletable item, and
    // selling for the rest. A waiting source therefore offers neither delete nor sell here.
    if (rest_.Left() > 0.0f) {
        // This kind offers no ad.
        SkipAdOffer::ShowRecharge(*this, static_cast<int>(rest_.Left()),
                                  {GetSkipCost(), false, SkipAdOffer::Ad::Never,
                                   ItemAction(*this, &BreakableSourceItem::OnSkipButtonClick), nullptr});
        return;
    }
    if (definition_->isDeletable) {
        bar->SetDeleteButton(ItemAction(*this, &BreakableSourceItem::OnDeleteItem));
        return;
    }
    bar->SetSellButton(breakableSourceItemDataSO->sellingCost,
                       ItemAction(*this, &BreakableSourceItem::OnSellItem));
}

// ---- selling and deleting ----

void BreakableSourceItem::OnSellItem() {
    // Selling and its undo pass the same cost, so what one gives the other can take back; the
    // delete pair passes no cost.
    ItemRemoval::Remove(*this, &breakableSourceItemDataSO->sellingCost);
}

void BreakableSourceItem::OnDeleteItem() {
    ItemRemoval::Remove(*this, nullptr, true);
}

void BreakableSourceItem::OnUndoSellItem() {
    ItemRemoval::Undo(*this, &breakableSourceItemDataSO->sellingCost);
}

void BreakableSourceItem::OnUndoDeleteItem() {
    ItemRemoval::Undo(*this, nullptr);
}

// ---- dragging and the object's life ----

void BreakableSourceItem::OnStartDrag() {
    // Both markers go off while dragging. ShowClock cannot do this, because it turns one of them
    // on whenever it turns the other off.
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(false);
    if (engine::GameObject* ready = readyEffect.Get()) ready->SetActive(false);
}

void BreakableSourceItem::OnEndDrag() {
    // _canSpawn picks the marker to bring back: the clock for a waiting source, the ready effect
    // for one that can drop.
    ShowClock(!_canSpawn);
}

void BreakableSourceItem::OnEnable() {
    // Coming back after OnDisable works out the wait again from the saved spawn moment, so time
    // spent disabled counts. Without a definition there is no interval or stack to read.
    if (isItemDisable && definition_ != nullptr) RefreshTimer();
}

void BreakableSourceItem::OnDisable() {
    isItemDisable = true;
    rest_.Stop();
}

// ---- helpers ----

void BreakableSourceItem::ShowClock(bool value) {
    // The two markers are opposites: showing the clock hides the ready effect and the other way
    // round.
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(value);
    if (engine::GameObject* ready = readyEffect.Get()) ready->SetActive(!value);
}

}  // namespace game
