/*
 * Runs a source that trades energy for items and rests between batches. A second tap passes a row
 * of checks, pays energy and calls SpawnItem; the draw tells the SimpleSourceTimer about the
 * spawn, and its start event comes back through OnStartTime to begin a cooldown on rest_. The
 * cooldown ends in FinishCooldown, by running out or by a skip, while a watched ad only shortens
 * it. _sourcePlayerData is the saved record, and its canSpawn flag gates the normal tap and picks
 * the idle animation. Bind must run first, and MakeTimer before the timer is initialised or
 * loaded.
 */
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"

#include <algorithm>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Ad/RewardAdPlaceType.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/Gameplay/Items/ItemAction.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemRemoval.h"
#include "game/MainGame/Gameplay/Items/NearestCellDrop.h"
#include "game/MainGame/Gameplay/Items/SkipAdOffer.h"
#include "game/MainGame/Gameplay/Items/Sources/OrderLevel.h"
#include "game/MainGame/Gameplay/Items/Sources/SpecialItemSpawnFeederByEnergy.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Nudge/NudgeHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UI/Timer.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

// Copies the animator, fill bar and idle animation names on top of what ItemBody::CopySource does.
// The spawn AI and the timer are not copied here; Init or LoadItem makes them for each item.
std::unique_ptr<engine::Component> NewSimpleSourceItem::Clone() const {
    std::unique_ptr<NewSimpleSourceItem> copy = ItemBody::CopySource(*this);
    copy->_animator = _animator;
    copy->_greyFillBar = _greyFillBar;
    copy->_sourceAvailableIdleAnim = _sourceAvailableIdleAnim;
    copy->_sourceUnavailableIdleAnim = _sourceUnavailableIdleAnim;
    return copy;
}

// ---- creating and loading ----

void NewSimpleSourceItem::Bind(std::shared_ptr<const game::BaseItemDataSO> definition) {
    _newSimpleSourceItemDataSO = ItemBody::Bind<NewSimpleSourceItemDataSO>(definition_, std::move(definition),
                                                                           "source", "energy-source");
    _newSimpleSourceItemDataSO->SetTransform(&gameObject());
}

void NewSimpleSourceItem::MakeTimer() {
    _simpleSourceTimer = std::make_unique<SimpleSourceTimer>();
    // The handlers hold the item weakly, so an event raised after it is gone does nothing. Both
    // are attached before the timer is initialised or loaded, so a start event raised from there
    // is not lost.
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
    Bind(std::move(definition));
    // This pointer shares ownership with definition_ but has the typed class, so the spawn AI can
    // keep the definition alive by itself.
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
    ItemBody::Register(*this, _newSimpleSourceItemDataSO);
    ItemAnalytics::SourceGenerated(ItemId(), CurrentOrderLevel());
    ShowClock(false);
    PlayIdleAnim();
}

// Takes one of three paths. A record that cannot be read or has no AI data starts as new through
// Init; one whose last spawn is at least resetTimeGap ago keeps its AI data but restarts the
// schedule, ready to spawn; a more recent one resumes its saved timer.
void NewSimpleSourceItem::LoadItem(const std::string& data,
                                   std::shared_ptr<const game::BaseItemDataSO> definition) {
    SimpleSourcePlayerData record;
    if (!engine::json::TryRead(data, record) || record.aIPlayerData.empty()) {
        Init(std::move(definition));  // a starting-board source carries only its id and kind
        TryShowNewSourceNudge();
        return;
    }
    Bind(std::move(definition));
    _sourcePlayerData = std::move(record);
    auto sourceDefinition =
        std::shared_ptr<const NewSimpleSourceItemDataSO>(definition_, _newSimpleSourceItemDataSO);
    _simpleSourceSpawnAI = std::make_unique<SimpleSourceSpawnAI>();
    _simpleSourceSpawnAI->LoadData(_sourcePlayerData.aIPlayerData, sourceDefinition);
    MakeTimer();
    ShowClock(false);
    if (RestClock::NowMoment() - _sourcePlayerData.lastItemSpawnTime >=
        _newSimpleSourceItemDataSO->resetTimeGap) {
        InitTimer();
        _sourcePlayerData.canSpawn = true;
    } else {
        // The saved timer must be loaded before RefreshTimer, which asks it for the running
        // cooldown.
        _simpleSourceTimer->LoadData(_sourcePlayerData.timerData, *_newSimpleSourceItemDataSO);
        RefreshTimer();
    }
    PlayIdleAnim();
    SetSprite();
    ItemBody::Register(*this);
    TryShowNewSourceNudge();
}

void NewSimpleSourceItem::TryShowNewSourceNudge() {
    // Once per player: the first board entry past the opening level shows where to tap twice.
    if (DataManager::ExperienceLevel() <= 1 || engine::Prefs::GetInt(kNewSourceNudgeKey, 0) == 1) return;
    NudgeHandler* nudges = NudgeHandler::Instance();
    if (nudges == nullptr) return;
    nudges->ActivateNudge(gameObject(), true, false);
    if (!nudges->HandShown()) return;  // refused: the tutorial's hand shows; next entry tries again
    engine::Prefs::SetInt(kNewSourceNudgeKey, 1);
    engine::Prefs::Save();
}

// Writes the timer and AI parts as last copied into the record; SpawnItem refreshes them after a
// spawn, and nothing is read from the helpers here.
std::string NewSimpleSourceItem::GetData() {
    _sourcePlayerData.itemType = game::ItemType::NewSimpleSource;
    return engine::json::Write(_sourcePlayerData);
}

void NewSimpleSourceItem::SetSprite() {
    BaseItem::SetSprite();
    ItemBody::ShowMaxTick(_maxTick.Get(), definition_.get());
}

const ItemProbabilityData& NewSimpleSourceItem::GetProbabilityData() const {
    return _newSimpleSourceItemDataSO->GetProbabilityDataByLevel(CurrentOrderLevel());
}

const std::vector<ItemTimerData>& NewSimpleSourceItem::GetItemTimerDataListByLevel(int level) const {
    return _newSimpleSourceItemDataSO->GetItemTimerDataByLevel(level);
}

// ---- the second tap and the spawn ----

void NewSimpleSourceItem::OnPointerSecondClick() {
    // The checks all come before PayEnergy, so a refused tap costs nothing. Lack of energy is
    // tested before the cooldown: a resting source then stays silent, while with enough energy it
    // shows the recharging toast.
    if (_isSpawningBlocked) return;
    const bool canSpawn = _sourcePlayerData.canSpawn;
    if (!NearestCellDrop::HaveEnoughEnergy()) {
        if (canSpawn) NearestCellDrop::OfferEnergy("source");
        return;
    }
    if (!canSpawn) {
        Toast(MessageType::Recharging);
        return;
    }
    if (!NearestCellDrop::HasRoom(*this)) return;
    engine::Weak<NewSimpleSourceItem> weak(this);
    engine::Weak<Cell> cell(MyCell());
    NearestCellDrop::PayEnergy();
    // The item may be gone once PayEnergy returns, and SpawnItem must not run on a destroyed
    // object. The cell is held weakly as well, for the report after the spawn.
    if (weak.Get() == nullptr) return;
    SpawnItem();
    NearestCellDrop::ReportSpawnByEnergy(cell);
}

// Unlike the normal tap, this checks only energy and an empty cell, gives no message on refusal
// and makes no ReportSpawnByEnergy call.
void NewSimpleSourceItem::OnTutorialClick() {
    BoardManager* board = BoardManager::Instance();
    if (!NearestCellDrop::HaveEnoughEnergy() || board == nullptr || !board->IsEmptyCellAvailable()) return;
    NearestCellDrop::PayEnergy();
    SpawnItem();
}

// The spawn is counted on the timer before the item is chosen, so special items count towards the
// cooldown just as drawn ones do. When the feeder supplies one, the spawn AI is not asked.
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
    // Stamped before GetRandom, because that call can start a cooldown and save the record on the
    // way; LoadItem measures resetTimeGap from this moment.
    _sourcePlayerData.lastItemSpawnTime = RestClock::NowMoment();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemSpawn);
    std::string itemId = GetRandom();
    NearestCellDrop::Drop(itemId, *cell);
    // Copied after the draw, which works on the helpers, and before the save; otherwise a reload
    // could bring back their state from before this spawn.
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
    ItemAnalytics::ItemCooldownStart("Source", ItemId(), DataManager::ExperienceLevel());
    SetCanSpawn(false);
    // The time left must be above 0 before SetInfoView runs below, as that is how it picks the
    // recharge view.
    rest_.SetLeft(static_cast<float>(_itemSpawnInterval));
    clockFill_ = 1.0f;
    ShowClock(true);
    if (IsSelected()) SetInfoView();
}

// More than a setter: it also switches the idle animation and, while the item sits in a cell,
// saves item and board.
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
    // A running wait is not restarted, and an inactive object gets none; after a disable, OnEnable
    // tries again through RefreshTimer.
    if (rest_.Running() || !gameObject().activeInHierarchy()) return;
    SetCanSpawn(false);
    rest_.Start(*this, ItemAction(*this, &NewSimpleSourceItem::FinishCooldown),
                ItemAction(*this, &NewSimpleSourceItem::TimerStep));
}

void NewSimpleSourceItem::TimerStep() {
    // With 45 of 60 seconds left, clockFill_ is 0.75 and the grey bar stands at 0.25. The max
    // keeps an interval of 0 from dividing by zero.
    clockFill_ = rest_.Left() / static_cast<float>(std::max(1, _itemSpawnInterval));
    if (Timer* timer = GetComponent<Timer>()) timer->UpdateValue(clockFill_);
    if (SpriteRendererFillBar* bar = _greyFillBar.Get())
        bar->SetFillBar(std::clamp(1.0f - clockFill_, 0.0f, 1.0f));
    SkipAdOffer::RefreshPriceAtWholeMinute(*this, static_cast<int>(rest_.Left()), GetSkipCost());
}

void NewSimpleSourceItem::FinishCooldown() {
    // Zeroed first so that SetInfoView below no longer takes the recharge branch.
    rest_.SetLeft(0.0f);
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
    SkipAdOffer::StopCooldownTutorial();
    if (IsSelected()) SetInfoView();
    if (!rest_.Running()) return;
    // The routine is stopped by hand because FinishCooldown does not stop it, and it could
    // otherwise finish the same cooldown again.
    rest_.Stop();
    FinishCooldown();
}

// Resumes a cooldown after a load, a disable or a return to the app, from the time the timer
// reports. A report of 40 sets both the interval and the time left to 40, so the clock starts
// full; 0 or 1 makes the source ready at once.
void NewSimpleSourceItem::RefreshTimer() {
    if (_sourcePlayerData.canSpawn) return;
    ShowClock(false);
    _itemSpawnInterval = _simpleSourceTimer->RunningCoolDownTime();
    if (_itemSpawnInterval < 2) {
        SetCanSpawn(true);
        return;
    }
    rest_.SetLeft(static_cast<float>(_itemSpawnInterval));
    StartTimerRoutine();
    clockFill_ = 1.0f;
    ShowClock(true);
}

// Prices the rest of the wait from the whole seconds left, the timer's cooldown time and its full
// cost; the cast drops fractions, so 59.9 counts as 59.
RewardData NewSimpleSourceItem::GetSkipCost() const {
    const RewardData& cost = _simpleSourceTimer->RunningCoolDownCost();
    const int seconds = static_cast<int>(rest_.Left());
    return RewardData(cost.rewardId, CooldownPrice::SkipCost(
                                         seconds, _simpleSourceTimer->RunningCoolDownTime(), cost.quantity));
}

void NewSimpleSourceItem::RechargeItem(bool success) {
    if (!success) return;
    StopTimer();
    ItemAnalytics::ItemCooldownEndWithGem(ItemId(), DataManager::ExperienceLevel());
}

void NewSimpleSourceItem::OnTutorialSkip() {
    // Passing true without a payment makes the tutorial's skip free.
    RechargeItem(true);
    SetInfoView();
    SaveItemAndBoard();
}

void NewSimpleSourceItem::OnSkipButtonClick() {
    engine::Weak<NewSimpleSourceItem> weak(this);
    SkipAdOffer::Pay(GetSkipCost(), ItemAnswer(*this, &NewSimpleSourceItem::RechargeItem),
                     "CooldownSkipSource");
    if (weak.Get() == nullptr) return;
    SetInfoView();
    SaveItemAndBoard();
}

void NewSimpleSourceItem::OnAdButtonClick() {
    SkipAdOffer::RequestSourceAd(*this);
}

bool NewSimpleSourceItem::ApplyWatchedAd() {
    SkipAdOffer::ApplySourceAd(ItemAction(*this, &NewSimpleSourceItem::AdCompleted));
    return true;
}

void NewSimpleSourceItem::AdCompleted() {
    background_.AdWatched();
    ItemAnalytics::ItemCooldownEndWithAd(ItemId(), DataManager::ExperienceLevel());
    rest_.Cut(CooldownPrice::AdCut(_simpleSourceTimer->RunningCoolDownTime(),
                                   _newSimpleSourceItemDataSO->rechargePercentageForAd,
                                   CooldownPrice::AdCutKind::Exact));
    // The interval stays as it was, so the clock jumps ahead: cut to 30 of 120 seconds, it shows
    // 0.25.
    clockFill_ = rest_.Left() / static_cast<float>(std::max(1, _itemSpawnInterval));
    if (IsSelected()) SetInfoView();
    SaveItemAndBoard();
    // Not stopped here: the timed routine ends a cooldown at or below 0 at its next tick.
}

// ---- the info bar ----

void NewSimpleSourceItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr || definition_ == nullptr) return;
    // While waiting, the bar gets the skip and ad offer and the method returns before the sell
    // button is set.
    if (rest_.Left() > 0.0f) {
        SkipAdOffer::ShowRecharge(*this, static_cast<int>(rest_.Left()),
                                  {GetSkipCost(), true, SkipAdOffer::Ad::WhenCapsOnAndLeft,
                                   ItemAction(*this, &NewSimpleSourceItem::OnSkipButtonClick),
                                   ItemAction(*this, &NewSimpleSourceItem::OnAdButtonClick)});
        SkipAdOffer::TryCooldownTutorial(ItemAction(*this, &NewSimpleSourceItem::OnTutorialSkip));
        return;
    }
    ItemHandler* items = ItemHandler::Instance();
    if (items == nullptr || !items->CheckIsItemMaxLevelOnGrid(*this)) return;
    bar->SetSellButton(_newSimpleSourceItemDataSO->sellingCost,
                       ItemAction(*this, &NewSimpleSourceItem::OnSellItem));
}

// ---- selling ----

void NewSimpleSourceItem::OnSellItem() {
    ItemRemoval::Remove(*this, &_newSimpleSourceItemDataSO->sellingCost);
}

void NewSimpleSourceItem::OnUndoSellItem() {
    ItemRemoval::Undo(*this, &_newSimpleSourceItemDataSO->sellingCost);
}

// ---- storage, dragging and the object's life ----

void NewSimpleSourceItem::OnStartDrag() {
    // Hides only the marks; the cooldown is not stopped by the drag, and OnEndDrag brings back the
    // right mark from canSpawn.
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(false);
    if (engine::GameObject* ready = readyEffect.Get()) ready->SetActive(false);
}

void NewSimpleSourceItem::OnEndDrag() {
    ShowClock(!_sourcePlayerData.canSpawn);
}

void NewSimpleSourceItem::OnEnable() {
    // An enable before the first disable is skipped, as the timer that RefreshTimer needs may not
    // exist yet; later ones restart the wait that OnDisable stopped.
    if (isItemDisable) RefreshTimer();
}

void NewSimpleSourceItem::OnDisable() {
    isItemDisable = true;
    rest_.Stop();
}

void NewSimpleSourceItem::OnDestroy() {
    if (_simpleSourceSpawnAI) _simpleSourceSpawnAI->Reset();
    BaseItem::OnDestroy();
}

void NewSimpleSourceItem::OnApplicationPause(bool paused) {
    background_.OnPause(paused);
}

void NewSimpleSourceItem::OnApplicationFocus(bool focused) {
    if (!background_.OnFocus(focused) || !rest_.Running()) return;
    // Stopped first because StartTimerRoutine refuses while a wait runs; RefreshTimer then takes
    // the time from the timer again.
    rest_.Stop();
    RefreshTimer();
    if (IsSelected()) SetInfoView();
}

// ---- helpers ----

void NewSimpleSourceItem::ShowClock(bool value) {
    // Clock and grey bar are switched together and the ready mark is their opposite. clockFill_
    // must be set before a call with true, as the bar is filled from it.
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(value);
    if (SpriteRendererFillBar* bar = _greyFillBar.Get()) {
        if (value) bar->SetFillBar(std::clamp(1.0f - clockFill_, 0.0f, 1.0f));
        bar->gameObject().SetActive(value);
    }
    if (engine::GameObject* ready = readyEffect.Get()) ready->SetActive(!value);
}

}  // namespace game
