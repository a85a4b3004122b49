/*
 * Runs a board item that spawns other items for energy from numbered stacks, each with its own
 * unit count and cooldown. A second tap pays, then SpawnItem uses up one unit and drops an id
 * drawn from a shuffled bag; the tap that empties a stack moves to the next one and starts a rest.
 * Two clocks run side by side: rest_ counts the cooldown down, while BackendRoutine gives units
 * back one at a time. Progress lives in _sourcePlayerData, whose two recorded moments let
 * RefreshTimer work out what passed while the object was inactive. Init or LoadItem has to bind
 * the definition first, since the stacks, times and prices come from it.
 */
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/MainGame/Ad/RewardAdPlaceType.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/Gameplay/Items/ItemAction.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemRemoval.h"
#include "game/MainGame/Gameplay/Items/NearestCellDrop.h"
#include "game/MainGame/Gameplay/Items/SkipAdOffer.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Managers/Helpers/Extensions.h"
#include "game/MainGame/Nudge/NudgeHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

ItemTemplate SimpleSourceItem::MakeTemplate() {
    engine::Template prefab{"SimpleSourceItem",
                            [](engine::GameObject& root) { ItemBody::AddSource<SimpleSourceItem>(root); }};
    return ItemTemplate{game::ItemType::Source, std::move(prefab)};
}

std::unique_ptr<engine::Component> SimpleSourceItem::Clone() const {
    return ItemBody::CopySource(*this);
}

// ---- creating and loading ----

void SimpleSourceItem::Bind(std::shared_ptr<const game::BaseItemDataSO> definition) {
    // Init and LoadItem both start here, because the steps after it read the stack table and the
    // refill time from the definition.
    _sourceItemsDataSO = ItemBody::Bind<SimpleSourceItemDataSO>(definition_, std::move(definition),
                                                                "stacked source", "stacked-source");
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
    // Set before StackUnits is asked, since the units depend on the current stack.
    _sourcePlayerData.stackIndex = 1;
    _sourcePlayerData.remainingSpawnItemCount = StackUnits();
    _sourcePlayerData.spawnItems.clear();
}

void SimpleSourceItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    SetInitialPlayerData();
    SetSprite();
    ShowClock(false);
    ItemBody::Register(*this, _sourceItemsDataSO);
}

// Restores a saved source: the record is read, checked against the definition and brought up to
// date by RefreshTimer before the item is registered.
void SimpleSourceItem::LoadItem(const std::string& data,
                                std::shared_ptr<const game::BaseItemDataSO> definition) {
    Bind(std::move(definition));
    _sourcePlayerData = ItemBody::ReadRecord<SimpleSourcePlayerData>(data, "stacked source", ItemId());
    const int stacks = _sourceItemsDataSO->StackCount();
    // A starting-board record carries only its id and kind; a definition whose
    // number of stacks changed starts over. A stack number out of range is a
    // damaged save and starts over too.
    if (static_cast<int>(_sourcePlayerData.stacksLimit.size()) != stacks ||
        _sourcePlayerData.stackIndex < 1 || _sourcePlayerData.stackIndex > stacks) {
        SetInitialPlayerData();
        SaveData();
    }
    // Follows the stack check because the units can only be looked up for a stack number in range.
    // A saved count of 9 on a stack of 6 becomes 6, and a negative one becomes 0.
    _sourcePlayerData.remainingSpawnItemCount =
        std::clamp(_sourcePlayerData.remainingSpawnItemCount, 0, StackUnits());
    SetSprite();
    RefreshTimer();
    ItemBody::Register(*this);
    // A source still resting is left out, so the stack whose cooldown RefreshTimer has just
    // resumed stays the current one.
    if (_sourcePlayerData.canSpawn) ResetStackDataIfNeeded();
}

std::string SimpleSourceItem::GetData() {
    // Stamped again before writing, so the record carries this kind whatever the loaded one said.
    _sourcePlayerData.itemType = game::ItemType::Source;
    return engine::json::Write(_sourcePlayerData);
}

void SimpleSourceItem::SetSprite() {
    BaseItem::SetSprite();
    ItemBody::ShowMaxTick(_maxTick.Get(), definition_.get());
}

const SourceStackData& SimpleSourceItem::CurrentStack() const {
    return _sourceItemsDataSO->GetStack(_sourcePlayerData.stackIndex);
}

// ---- the second tap and the spawn ----

void SimpleSourceItem::OnPointerSecondClick() {
    if (!_sourcePlayerData.canSpawn) {
        Toast(MessageType::Recharging);
        return;
    }
    // Room and energy are both checked before the payment, so a tap that cannot spawn costs
    // nothing.
    if (!NearestCellDrop::HasRoom(*this)) return;
    if (!NearestCellDrop::HaveEnoughEnergy()) {
        NearestCellDrop::OfferEnergy("stacked source");
        return;
    }
    // Paying may run code that removes this source, so it is looked up again through the weak
    // handle before members are touched. The cell is held weakly too, for the report after the
    // spawn.
    engine::Weak<SimpleSourceItem> weak(this);
    engine::Weak<Cell> cell(MyCell());
    NearestCellDrop::PayEnergy();
    if (weak.Get() == nullptr) return;
    SpawnItem();
    NearestCellDrop::ReportSpawnByEnergy(cell);
}

void SimpleSourceItem::SpawnItem() {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemSpawn);
    _sourcePlayerData.remainingSpawnItemCount -= 1;
    // The last unit closes the source and switches stacks before the rest starts, so the cooldown
    // shown is that of the stack being moved to, not of the one just emptied.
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
    // The bag holds each id as many times as its weight and is refilled only when empty. With
    // weights 3 and 1 it holds four entries, so four spawns from a full bag give exactly three of
    // the first and one of the second, in random order.
    if (_sourcePlayerData.spawnItems.empty()) {
        for (const SourceItemData& entry : _sourceItemsDataSO->sourceItemDataList) {
            for (int i = 0; i < entry.probability; ++i)
                _sourcePlayerData.spawnItems.push_back(entry.itemId.stringId);
        }
        Extensions::Shuffle(_sourcePlayerData.spawnItems);
    }
    const std::string itemId = Extensions::GetRandomElement(_sourcePlayerData.spawnItems);
    // Removes a single copy of the drawn id; its other copies stay for later spawns.
    _sourcePlayerData.spawnItems.erase(
        std::find(_sourcePlayerData.spawnItems.begin(), _sourcePlayerData.spawnItems.end(), itemId));
    NearestCellDrop::Drop(itemId, *cell);
    // Saved last, once the unit count, the bag and the drop are settled.
    SaveItemAndBoard();
}

// ---- stacks ----

void SimpleSourceItem::UpdateStackData() {
    // Moves to the next stack and stays on the last one. With three stacks, the first two
    // emptyings lead to stacks 2 and 3; the third computes 4 and is set back to 3.
    _sourcePlayerData.stackIndex += 1;
    const int stacks = _sourceItemsDataSO->StackCount();
    if (_sourcePlayerData.stackIndex <= stacks) return;
    _sourcePlayerData.stackIndex = stacks;
    // The reset deadline is set the first time the last stack runs out. Later emptyings leave it
    // alone, so continued play does not push it back.
    if (_sourcePlayerData.isLastStackFirstCooldown) return;
    _sourcePlayerData.isLastStackFirstCooldown = true;
    dataResetEndTime_ = CustomTime::Now().AddMinutes(_sourceItemsDataSO->sourceResetTime);
}

void SimpleSourceItem::ResetStackDataIfNeeded() {
    // Goes back to stack 1 only when the last stack has been emptied and the deadline has passed;
    // otherwise nothing changes.
    if (!_sourcePlayerData.isLastStackFirstCooldown || !(dataResetEndTime_ < CustomTime::Now())) return;
    _sourcePlayerData.stackIndex = 1;
    _sourcePlayerData.isLastStackFirstCooldown = false;
    // The units stay as they are, only never above what stack 1 holds.
    _sourcePlayerData.remainingSpawnItemCount =
        std::min(_sourcePlayerData.remainingSpawnItemCount, StackUnits());
}

// ---- the rest ----

void SimpleSourceItem::ShowCooldownUI() {
    ItemAnalytics::Source_Cooldown_Gem_Spent("Source", ItemId());
    // RefreshTimer measures the rest from this moment, so time spent inactive counts towards it.
    _sourcePlayerData.lastCooldownStartTime = RestClock::NowMoment();
    StartCooldownTimer(static_cast<float>(CurrentStack().cooldownTime));
    if (IsSelected()) SetInfoView();
}

// Takes the seconds still to go, which may be fewer than the whole cooldown: a refresh 80 seconds
// into a 120-second rest passes 40, while _totalSeconds_UI keeps 120.
void SimpleSourceItem::StartCooldownTimer(float seconds) {
    _totalSeconds_UI = static_cast<float>(CurrentStack().cooldownTime);
    rest_.SetLeft(seconds);
    ShowClock(true);
    // Ends a countdown that may still be running, so that the one started below replaces it.
    rest_.Stop();
    // Hidden in the storage, nothing counts: the refresh on activation starts it.
    rest_.Start(*this, ItemAction(*this, &SimpleSourceItem::EndCooldown));
}

void SimpleSourceItem::EndCooldown() {
    rest_.SetLeft(0.0f);
    _sourcePlayerData.canSpawn = true;
    // The units must be full before the call below, which returns early on a partly filled stack.
    _sourcePlayerData.remainingSpawnItemCount = StackUnits();
    CheckForHideTimer();
}

// Ends the rest on screen and in the data, but only with a full stack and a clock that counts as
// shown. The second condition keeps the analytics event from being sent again for a rest already
// closed.
void SimpleSourceItem::CheckForHideTimer() {
    if (_sourcePlayerData.remainingSpawnItemCount < StackUnits() || !clockShown_) return;
    SkipAdOffer::StopCooldownTutorial();
    ItemAnalytics::Source_Cooldown_End("Source", ItemId());
    rest_.SetLeft(0.0f);
    ShowClock(false);
    _sourcePlayerData.canSpawn = true;
    if (IsSelected()) SetInfoView();
}

// ---- units coming back ----

void SimpleSourceItem::StartRefill() {
    // One ticker at a time: if it is running, a new spawn leaves its count alone, so quick taps do
    // not delay the next unit. An inactive object starts none; RefreshTimer accounts for that time
    // later.
    if (_backendRoutine.Running() || !gameObject().activeInHierarchy()) return;
    _backendRoutine = StartCoroutine(BackendRoutine());
}

// Counts whole seconds and turns every _itemRefillTime of them into one unit until the stack is
// full. It also runs during a rest, when each tick refreshes the skip price as well.
engine::Routine SimpleSourceItem::BackendRoutine() {
    _countDownTime = 0;
    _sourcePlayerData.lastItemSpawnTime = RestClock::NowMoment();
    while (_sourcePlayerData.remainingSpawnItemCount < StackUnits()) {
        co_await engine::WaitSeconds(1.0);
        _countDownTime += 1;
        if (rest_.Left() > 0.0f) SkipAdOffer::RefreshPrice(*this, _sourceItemsDataSO->rechargeCost);
        // A loop rather than a single test, because a watched ad can add many seconds at once.
        // With a refill time of 5 and a cut of 30, a count of 0 reaches 31 at the next tick,
        // giving six units if there is room and leaving 1 second over.
        while (_countDownTime >= _itemRefillTime &&
               _sourcePlayerData.remainingSpawnItemCount < StackUnits()) {
            _countDownTime -= _itemRefillTime;
            _sourcePlayerData.remainingSpawnItemCount += 1;
            _sourcePlayerData.lastItemSpawnTime = RestClock::NowMoment();
            SaveItemAndBoard();
        }
    }
}

void SimpleSourceItem::UpdateRemainingSpawnItemCount() {
    // If the device clock was set back this is negative, and the test below leaves the units as
    // they are.
    const double away = std::floor(RestClock::NowMoment() - _sourcePlayerData.lastItemSpawnTime);
    if (away <= _itemRefillTime) return;
    // 6 to 10 seconds away give one unit, 11 to 15 two: the first 5 are the ticker's own.
    const double units = std::ceil(away / _itemRefillTime) - 1.0;
    const double total = _sourcePlayerData.remainingSpawnItemCount + units;
    // Capped while still a double, so a very long absence cannot overflow the conversion to int.
    _sourcePlayerData.remainingSpawnItemCount = static_cast<int>(std::min<double>(total, StackUnits()));
}

// Brings the source up to date after a load, an activation or a return to focus: units earned
// while away are added first, then the source is shown as ready, freed from its rest, or put back
// into the remainder of it.
void SimpleSourceItem::RefreshTimer() {
    ShowClockObjects(false, _sourcePlayerData.canSpawn);
    UpdateRemainingSpawnItemCount();
    if (_sourcePlayerData.canSpawn) {
        ShowClock(false);
        return;
    }
    // A stack that filled up while away ends the rest, even if the cooldown itself has time left.
    if (_sourcePlayerData.remainingSpawnItemCount >= StackUnits()) {
        _sourcePlayerData.canSpawn = true;
        rest_.SetLeft(0.0f);
        ShowClock(false);
        return;
    }
    StartRefill();
    // Without a recorded start the rest counts as having 0 seconds left; a negative remainder is
    // raised to 0 as well.
    int left = 0;
    if (_sourcePlayerData.lastCooldownStartTime > 0.0)
        left = RestClock::SecondsLeft(_sourcePlayerData.lastCooldownStartTime, CurrentStack().cooldownTime);
    StartCooldownTimer(static_cast<float>(std::max(0, left)));
}

// ---- skip and ad ----

void SimpleSourceItem::OnSkipButtonClick() {
    engine::Weak<SimpleSourceItem> weak(this);
    SkipAdOffer::Pay(_sourceItemsDataSO->rechargeCost, ItemAnswer(*this, &SimpleSourceItem::SkipPaid), "");
    // The payment's answer may lead to this source being removed, so saving goes ahead only if it
    // still exists.
    if (weak.Get() == nullptr) return;
    SaveItemAndBoard();
}

void SimpleSourceItem::OnTutorialSkip() {
    // Goes straight to the paid outcome without SkipAdOffer::Pay, which makes this skip free.
    SkipPaid(true);
    if (IsSelected()) SetInfoView();
    SaveItemAndBoard();
}

void SimpleSourceItem::SkipPaid(bool paid) {
    if (!paid) return;
    ItemAnalytics::ItemCooldownEndWithGem(ItemId(), DataManager::ExperienceLevel());
    OnItemRecharge();
}

void SimpleSourceItem::OnItemRecharge() {
    // Done first because it may change the current stack, and the refill below has to use the
    // units of the stack it ends on.
    ResetStackDataIfNeeded();
    rest_.SetLeft(0.0f);
    _sourcePlayerData.remainingSpawnItemCount = StackUnits();
    rest_.Stop();
    ShowClock(false);
    _sourcePlayerData.canSpawn = true;
    if (IsSelected()) SetInfoView();
}

void SimpleSourceItem::OnAdButtonClick() {
    ItemAnalytics::Source_Cooldown_Ad_Attempt("Source", ItemId());
    if (NudgeHandler* nudges = NudgeHandler::Instance()) nudges->DeactivateNudge();
    // This only requests the ad; the cooldown is shortened later, in AdCompleted.
    SkipAdOffer::RequestSourceAd(*this, true);
}

bool SimpleSourceItem::ApplyWatchedAd() {
    SkipAdOffer::ApplySourceAd(ItemAction(*this, &SimpleSourceItem::AdCompleted));
    return true;
}

// Moves both clocks and both recorded moments forward by the same cut, so the running count and a
// later recalculation agree. With a cut of 30, the rest loses 30 seconds and both moments move 30
// seconds into the past.
void SimpleSourceItem::AdCompleted() {
    ResetStackDataIfNeeded();
    background_.AdWatched();
    if (NudgeHandler* nudges = NudgeHandler::Instance()) nudges->DeactivateNudge();
    ItemAnalytics::Source_Cooldown_Ad_Success("Source", ItemId());
    const int cut = static_cast<int>(CooldownPrice::AdCut(CurrentStack().cooldownTime,
                                                          _sourceItemsDataSO->rechargePercentageForAd,
                                                          CooldownPrice::AdCutKind::WholeSeconds));
    _countDownTime += cut;  // the ticker turns it into units at its next tick
    // Without this, a refresh before the next tick would measure the time away from the old moment
    // and lose the units the cut earned.
    _sourcePlayerData.lastItemSpawnTime -= cut;
    _sourcePlayerData.lastCooldownStartTime -= cut;  // a later refresh keeps the cut
    rest_.Cut(static_cast<float>(cut));
    // Closes the rest only if the units are already full; otherwise the shortened countdown
    // carries on.
    CheckForHideTimer();
    if (_sourcePlayerData.canSpawn) rest_.Stop();
    SaveItemAndBoard();
    if (IsSelected()) SetInfoView();
}

// ---- the info bar ----

void SimpleSourceItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr || definition_ == nullptr) return;
    // While resting, the bar offers the skip and the ad and returns here, so selling and deleting
    // are offered only once the rest is over.
    if (rest_.Left() > 0.0f) {
        SkipAdOffer::ShowRecharge(*this, static_cast<int>(rest_.Left()),
                                  {_sourceItemsDataSO->rechargeCost, false, SkipAdOffer::Ad::UnlessCapsUsedUp,
                                   ItemAction(*this, &SimpleSourceItem::OnSkipButtonClick),
                                   ItemAction(*this, &SimpleSourceItem::OnAdButtonClick)});
        SkipAdOffer::TryCooldownTutorial(ItemAction(*this, &SimpleSourceItem::OnTutorialSkip));
        return;
    }
    ItemHandler* items = ItemHandler::Instance();
    if (items == nullptr || !items->CheckIsItemMaxLevelOnGrid(*this)) return;
    // Deleting takes precedence: a deletable item gets that button and no sell button.
    if (definition_->isDeletable) {
        bar->SetDeleteButton(ItemAction(*this, &SimpleSourceItem::OnDeleteItem));
        return;
    }
    bar->SetSellButton(_sourceItemsDataSO->sellingCost, ItemAction(*this, &SimpleSourceItem::OnSellItem));
}

// ---- selling and deleting ----

void SimpleSourceItem::OnSellItem() {
    // Selling and deleting share one removal path; the price pointer tells them apart, and each
    // undo must pass the same one as its removal.
    ItemRemoval::Remove(*this, &_sourceItemsDataSO->sellingCost);
}

void SimpleSourceItem::OnDeleteItem() {
    ItemRemoval::Remove(*this, nullptr);
}

void SimpleSourceItem::OnUndoSellItem() {
    ItemRemoval::Undo(*this, &_sourceItemsDataSO->sellingCost);
}

void SimpleSourceItem::OnUndoDeleteItem() {
    ItemRemoval::Undo(*this, nullptr);
}

// ---- storage, dragging and the object's life ----

void SimpleSourceItem::OnExitStorage() {
    ReturnFromStorage();
    ShowClock(!_sourcePlayerData.canSpawn);
}

void SimpleSourceItem::OnStartDrag() {
    // Hides both objects without touching clockShown_, so a rest that ends during the drag still
    // passes the test in CheckForHideTimer.
    ShowClockObjects(false, false);
}

void SimpleSourceItem::OnEndDrag() {
    // Chosen afresh from canSpawn, because the rest may have ended while the item was being
    // dragged.
    ShowClock(!_sourcePlayerData.canSpawn);
}

void SimpleSourceItem::OnEnable() {
    // Refreshes only after an earlier disable; on the first enabling, Init or LoadItem sets up the
    // clock.
    if (_isItemDisable && definition_ != nullptr) RefreshTimer();
}

void SimpleSourceItem::OnDisable() {
    _isItemDisable = true;
    // Both clocks stop here, and the time missed is worked out from the recorded moments when the
    // object is enabled again.
    _backendRoutine.Stop();
    rest_.Stop();
}

void SimpleSourceItem::OnApplicationPause(bool paused) {
    background_.OnPause(paused);
}

void SimpleSourceItem::OnApplicationFocus(bool focused) {
    if (!background_.OnFocus(focused) || definition_ == nullptr) return;
    // The old ticker must go first: StartRefill would leave a running one in place with its old
    // count, and seconds already credited by the refresh could be counted again.
    _backendRoutine.Stop();
    RefreshTimer();
}

// ---- helpers ----

void SimpleSourceItem::ShowClock(bool value) {
    // Records the state as well as showing it: the clock and the ready effect are opposites here,
    // whereas ShowClockObjects sets them separately and records nothing.
    clockShown_ = value;
    ShowClockObjects(value, !value);
}

void SimpleSourceItem::ShowClockObjects(bool clock, bool ready) {
    if (engine::GameObject* object = _timer.Get()) object->SetActive(clock);
    if (engine::GameObject* object = readyEffect.Get()) object->SetActive(ready);
}

}  // namespace game
