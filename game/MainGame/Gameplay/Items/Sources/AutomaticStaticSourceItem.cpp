/*
 * Runs a board item that drops the items of its stack into free cells by itself and rests once the
 * stack is empty. Init or LoadItem binds the definition and prepares the saved record, then
 * StartAutoSpawn launches a coroutine that looks for room, drops through DropOne and pauses. A tap
 * uses the same DropOne, whose OnItemSpawn step breaks the item or begins the rest. Coroutine and
 * rest take turns: StartTimer stops the first, StopTimer starts it again, and canSpawn in the
 * record tells which phase holds. A drop can destroy the object, so its result is checked before
 * any member is touched.
 */
#include "game/MainGame/Gameplay/Items/Sources/AutomaticStaticSourceItem.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/Ad/RewardAdPlaceType.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/Gameplay/Items/ItemAction.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/NearestCellDrop.h"
#include "game/MainGame/Gameplay/Items/SkipAdOffer.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

void SaveBoard() {
    if (BoardDataHandler* data = BoardDataHandler::Instance()) data->SaveBoardData();
}

engine::GameObject& Marker(engine::GameObject& root, const char* name, engine::Vector3 at,
                           engine::Vector3 scale, engine::Color colour) {
    engine::GameObject& marker = engine::GameObject::Create(name, &root);
    marker.transform().SetLocalPosition(at);
    marker.transform().SetLocalScale(scale);
    ItemTemplateArt::AddRenderer(marker, ItemTemplateArt::Tile(std::string("Board/") + name, colour),
                                 ItemTemplateArt::kOverlayOrder);
    // Markers start hidden; the code that owns each one switches it on when its state calls for
    // it.
    marker.SetActive(false);
    return marker;
}

}  // namespace

ItemTemplate AutomaticStaticSourceItem::MakeTemplate() {
    engine::Template prefab{
        "AutomaticStaticSourceItem", [](engine::GameObject& root) {
            AutomaticStaticSourceItem& item = ItemBody::Add<AutomaticStaticSourceItem>(root);
            item._timer = &Marker(root, "AutoClock", {0.0f, -0.3f, 0.0f}, {0.6f, 0.2f, 1.0f},
                                  engine::Color(0.30f, 0.45f, 0.40f, 0.85f));
            item._miniCoolDownTimer = &Marker(root, "MiniClock", {0.3f, -0.3f, 0.0f}, {0.2f, 0.2f, 1.0f},
                                              engine::Color(0.95f, 0.95f, 0.55f, 0.9f));
            item._maxTick = &Marker(root, "MaxTick", {-0.3f, 0.3f, 0.0f}, {0.25f, 0.25f, 1.0f},
                                    engine::Color(0.95f, 0.75f, 0.2f, 1.0f));
        }};
    return ItemTemplate{game::ItemType::AutomaticStaticSimpleSource, std::move(prefab)};
}

// The three marker handles are carried over by hand, next to whatever ItemBody::Copy brings along.
std::unique_ptr<engine::Component> AutomaticStaticSourceItem::Clone() const {
    std::unique_ptr<AutomaticStaticSourceItem> copy = ItemBody::Copy(*this);
    copy->_timer = _timer;
    copy->_miniCoolDownTimer = _miniCoolDownTimer;
    copy->_maxTick = _maxTick;
    return copy;
}

// ---- creating and loading ----

void AutomaticStaticSourceItem::SetDataSO(std::shared_ptr<const game::BaseItemDataSO> definition) {
    // Bind yields the typed pointer while definition_ holds the shared ownership, so the raw
    // pointer is good only as long as definition_ keeps this definition.
    _automaticSourceItemDataSO = ItemBody::Bind<AutomaticSourceItemDataSO>(
        definition_, std::move(definition), "automatic source", "automatic-source");
    // The definition is shared by all sources made of it and has one slot for a live object, so
    // the source set up last is the one it reports.
    _automaticSourceItemDataSO->SetTransform(&gameObject());
}

void AutomaticStaticSourceItem::SetInitialPlayerData() {
    _staticSourcePlayerData.SetUp(ItemId(), ItemType(), _automaticSourceItemDataSO->GetSpawnItems());
}

// SetDataSO must come first, because filling the record reads the definition. The coroutine may
// start before the record is filled, since it begins with a 1.5-second wait that does not touch
// the record.
void AutomaticStaticSourceItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    SetDataSO(std::move(definition));
    StartAutoSpawn();
    SetInitialPlayerData();
    SetSprite();
    ItemBody::Register(*this);
    ItemAnalytics::SourceGenerated(ItemId(), DataManager::ExperienceLevel());
}

void AutomaticStaticSourceItem::LoadItem(const std::string& data,
                                         std::shared_ptr<const game::BaseItemDataSO> definition) {
    StaticSourcePlayerData record;
    if (!engine::json::TryRead(data, record)) {
        engine::Log::Warning("automatic source: a saved record does not read; it starts afresh: " + data);
        Init(std::move(definition));
        return;
    }
    SetDataSO(std::move(definition));
    _staticSourcePlayerData = std::move(record);
    StartAutoSpawn();
    SetSprite();
    // A starting-board record has no stack yet; a resting source's stack is
    // already the next one, so an empty stack means it was never set up.
    if (_staticSourcePlayerData.NeedsSetUp()) SetInitialPlayerData();
    // RefreshTimer comes last because it settles which phase the loaded source is in. If rest time
    // is left, it stops the coroutine started above; if the rest ran out while the game was
    // closed, it sets canSpawn and lets that coroutine go on.
    ItemBody::Register(*this);
    RefreshTimer();
}

std::string AutomaticStaticSourceItem::GetData() {
    _staticSourcePlayerData.itemType = ItemType();
    return engine::json::Write(_staticSourcePlayerData);
}

void AutomaticStaticSourceItem::SetSprite() {
    BaseItem::SetSprite();
    ItemBody::ShowMaxTick(_maxTick.Get(), definition_.get());
}

void AutomaticStaticSourceItem::AssignCell(Cell* cell) {
    BaseItem::AssignCell(cell);
    // The old ring is dropped before the null check, so an item without a cell has no neighbours
    // and the coroutine finds no room for it.
    _neighborCells.clear();
    if (cell == nullptr) return;
    for (Cell* around : Spiral::GetNearestCell(*cell, 1))
        _neighborCells.emplace_back(around);
}

bool AutomaticStaticSourceItem::IsLastStack() const {
    // An unbreakable source has no last stack. For a breakable one with totalStack 3, a
    // coolDownCount of 3 or more makes the current stack the last.
    return _automaticSourceItemDataSO->isBreakable &&
           _staticSourcePlayerData.coolDownCount >= _automaticSourceItemDataSO->totalStack;
}

// ---- spawning by itself ----

void AutomaticStaticSourceItem::StartAutoSpawn() {
    // Stopping the old handle first keeps a second call from leaving two coroutines dropping side
    // by side. An inactive object gets none; OnExitStorage calls this again when the item is back.
    _autoSpawnRoutine.Stop();
    if (!gameObject().activeInHierarchy()) return;
    _autoSpawnRoutine = StartCoroutine(AutoSpawnRoutine());
}

Cell* AutomaticStaticSourceItem::GetEmptyCell() const {
    // Returns the first free cell in ring order, not a random one, and passes over neighbours that
    // no longer exist.
    for (const engine::Weak<Cell>& entry : _neighborCells) {
        Cell* cell = entry.Get();
        if (cell != nullptr && cell->IsEmpty()) return cell;
    }
    return nullptr;
}

engine::Routine AutomaticStaticSourceItem::AutoSpawnRoutine() {
    _blockSpawn = true;
    co_await engine::WaitSeconds(kStartBlockSeconds);
    _blockSpawn = false;
    while (true) {
        // Wait for a free neighbour; a tap's drop makes the wait give up once.
        while (true) {
            // While the item is dragged no cell counts as free, so the search keeps polling every
            // 0.1 seconds until the drag flag is cleared.
            Cell* free = _isDragging ? nullptr : GetEmptyCell();
            if (free != nullptr) {
                BoardManager* board = BoardManager::Instance();
                if (board != nullptr && board->RemovedItemCell() == free) {
                    // The drop takes the cell an undo would bring an item back to.
                    if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>()) bar->SetDefaultView();
                }
                // A drop may break the source or start its rest (which stops this
                // routine): nothing of it is touched after either.
                if (!DropOne() || !_staticSourcePlayerData.canSpawn) co_return;
                break;
            }
            co_await engine::WaitSeconds(kSearchSeconds);
            // Taps are refused during the start block and the pause, so a tap's drop lands in this
            // wait. The flag then sends the coroutine straight to the pause, which spaces the next
            // automatic drop from the tapped one.
            if (_isForceQuitFindCell) {
                _isForceQuitFindCell = false;
                break;
            }
        }
        _isInMiniCool = true;
        ShowMiniClock(true);
        const float pause = _automaticSourceItemDataSO->SpawnInterval();
        // The pause is counted frame by frame instead of in one wait so that miniFill_ can follow
        // it: with a pause of 2 seconds, 0.5 seconds in gives 0.25. The cap keeps the last,
        // overshooting frame at 1.
        for (float t = 0.0f; t < pause;) {
            co_await engine::NextFrame();
            t += engine::Time::DeltaTime();
            miniFill_ = std::min(1.0f, t / pause);
        }
        _isInMiniCool = false;
        ShowMiniClock(false);
    }
}

bool AutomaticStaticSourceItem::DropOne() {
    Cell* cell = MyCell();
    BoardManager* board = BoardManager::Instance();
    // True means only that the source still exists, not that something dropped; without a cell or
    // a board nothing happens and the caller carries on.
    if (cell == nullptr || board == nullptr) return true;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemDrop);
    const std::string itemId = _staticSourcePlayerData.GetRandomItem();
    if (!itemId.empty()) NearestCellDrop::Drop(itemId, *cell);
    // The record is saved before OnItemSpawn because that step may destroy this object. From there
    // on the method uses only the weak handle and the free function SaveBoard, neither of which
    // needs a live member.
    SaveData();
    engine::Weak<AutomaticStaticSourceItem> weak(this);
    OnItemSpawn();
    SaveBoard();
    return weak.Get() != nullptr;
}

// ---- the tap ----

void AutomaticStaticSourceItem::OnPointerSecondClick() {
    // A tap in the start block is swallowed without a message, while one during the pause or the
    // rest gets the recharging toast. Room is checked last, before anything is taken from the
    // stack.
    if (_blockSpawn) return;
    if (!_staticSourcePlayerData.canSpawn || _isInMiniCool) {
        Toast(MessageType::Recharging);
        return;
    }
    if (!NearestCellDrop::HasRoom(*this)) return;
    SpawnItem();
}

void AutomaticStaticSourceItem::SpawnItem() {
    // Set before the drop, since afterwards the object may be gone.
    _isForceQuitFindCell = true;
    if (!DropOne()) return;
    ShowMiniClock(false);
}

// ---- the end of a stack ----

void AutomaticStaticSourceItem::OnItemSpawn() {
    // Items left in the stack mean there is nothing to do. Otherwise canSpawn goes false first,
    // which is what tells AutoSpawnRoutine to return after this drop.
    if (!_staticSourcePlayerData.remainingItemSpawn.empty()) return;
    _staticSourcePlayerData.canSpawn = false;
    if (IsLastStack()) {
        NearestCellDrop::BreakInto(
            *this, _automaticSourceItemDataSO->rewardItemsAtBreakSource);  // gone from here on
        return;
    }
    _spawnInterval = static_cast<float>(_automaticSourceItemDataSO->CoolDownTime());
    // The next stack is put into the record when the rest begins, not when it ends, so LoadItem
    // can tell a resting source from one that was never set up. The clock needs its seconds before
    // StartTimer runs, and the save comes last to include the rest.
    _staticSourcePlayerData.BeginRest(_automaticSourceItemDataSO->GetSpawnItems());
    rest_.SetLeft(_spawnInterval);
    StartTimer();
    SaveData();
}

// ---- the rest ----

void AutomaticStaticSourceItem::RefreshTimer() {
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(false);
    if (_staticSourcePlayerData.canSpawn) return;
    _spawnInterval = static_cast<float>(_automaticSourceItemDataSO->CoolDownTime());
    // The time left is worked out from the saved start moment, so time spent away counts towards
    // the rest.
    if (rest_.ResumeFrom(_staticSourcePlayerData.coolDownStartTime,
                         _automaticSourceItemDataSO->CoolDownTime())) {
        StartTimer();
        return;
    }
    _staticSourcePlayerData.canSpawn = true;
    // A coroutine that is already running, as after LoadItem, is left alone; restarting it would
    // begin its 1.5-second block again.
    if (!_autoSpawnRoutine.Running()) StartAutoSpawn();
}

void AutomaticStaticSourceItem::StartTimer() {
    // A stopped coroutine cannot clear its own flags. If it was stopped in the start block,
    // _blockSpawn would stay true and taps would go on being ignored, so the flags and the small
    // clock are reset here.
    _autoSpawnRoutine.Stop();
    _blockSpawn = false;
    _isInMiniCool = false;
    ShowMiniClock(false);
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(true);
    if (IsSelected()) SetInfoView();
    // A countdown that already runs is not started twice, and an inactive object cannot host one.
    if (rest_.Running() || !gameObject().activeInHierarchy()) return;
    _staticSourcePlayerData.canSpawn = false;
    rest_.Start(*this, ItemAction(*this, &AutomaticStaticSourceItem::OnRechargeItem),
                ItemAction(*this, &AutomaticStaticSourceItem::TimerStep));
}

void AutomaticStaticSourceItem::TimerStep() {
    SkipAdOffer::RefreshPriceAtWholeMinute(*this, static_cast<int>(rest_.Left()), GetSkipCost());
}

void AutomaticStaticSourceItem::StopTimer() {
    // With no rest running this does nothing, so a second call cannot restart spawning. The time
    // left goes to 0 before SetInfoView, which offers the skip for as long as it is above 0.
    if (!rest_.Running()) return;
    rest_.SetLeft(0.0f);
    _staticSourcePlayerData.canSpawn = true;
    SaveItemAndBoard();
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(false);
    if (IsSelected()) SetInfoView();
    rest_.Stop();  // from inside the routine it ends at its return
    // If a tap emptied the stack, the coroutine was stopped before it could use up this flag. Left
    // set, it would cut short the first search after the rest.
    _isForceQuitFindCell = false;
    StartAutoSpawn();
}

// Shared end of the rest for the countdown, the paid skip and StopCoolDown.
void AutomaticStaticSourceItem::OnRechargeItem() {
    StopTimer();
    SaveItemAndBoard();
}

// ---- skip and ad ----

RewardData AutomaticStaticSourceItem::GetSkipCost() const {
    const RewardData& cost = _automaticSourceItemDataSO->RechargeCost();
    // The fraction is cut off before the test, so 60.9 seconds left counts as 60 and costs 1; from
    // 61 seconds on the price is worked out from the time left and the full rest.
    const int seconds = static_cast<int>(rest_.Left());
    if (seconds <= 60) return RewardData(cost.rewardId, 1);
    return RewardData(cost.rewardId, CooldownPrice::FreeLastMinuteSkipCost(
                                         seconds, _automaticSourceItemDataSO->CoolDownTime(), cost.quantity));
}

void AutomaticStaticSourceItem::OnSkipButtonClick() {
    if (rest_.Left() <= 0.0f) return;
    SkipAdOffer::PaySourceSkip(GetSkipCost(), ItemAction(*this, &AutomaticStaticSourceItem::OnRechargeItem));
}

void AutomaticStaticSourceItem::OnAdButtonClick() {
    SkipAdOffer::RequestSourceAd(*this);
}

bool AutomaticStaticSourceItem::ApplyWatchedAd() {
    SkipAdOffer::ApplySourceAd(ItemAction(*this, &AutomaticStaticSourceItem::AdCompleted));
    return true;
}

// With a rest of 600 seconds and 50 percent per ad, one ad takes off 300 seconds. With 200 left
// that goes past 0, and the countdown's own end then finishes the rest.
void AutomaticStaticSourceItem::AdCompleted() {
    background_.AdWatched();
    rest_.CutByAd(_staticSourcePlayerData.coolDownStartTime, _automaticSourceItemDataSO->CoolDownTime(),
                  _automaticSourceItemDataSO->rechargePercentageForAd);
    SkipAdOffer::RefreshPrice(*this, GetSkipCost());
    SaveItemAndBoard();
    // Not ended here: a rest at or below 0 ends at the next tick.
}

// ---- the info bar ----

void AutomaticStaticSourceItem::SetInfoView() {
    BaseItem::SetInfoView();
    if (rest_.Left() <= 0.0f) return;
    SkipAdOffer::ShowRecharge(*this, static_cast<int>(rest_.Left()),
                              {GetSkipCost(), false, SkipAdOffer::Ad::WhenCapsOnAndLeft,
                               ItemAction(*this, &AutomaticStaticSourceItem::OnSkipButtonClick),
                               ItemAction(*this, &AutomaticStaticSourceItem::OnAdButtonClick)});
}

// ---- storage, dragging and the object's life ----

void AutomaticStaticSourceItem::OnWrongDrop() {
    // A wrong drop must clear the flag too, or the coroutine would go on seeing the item as
    // dragged and find no cell.
    _isDragging = false;
    ReturnAfterWrongDrop();
}

void AutomaticStaticSourceItem::OnExitStorage() {
    // The item has to be back first, because StartAutoSpawn does nothing on an inactive object.
    // RefreshTimer then stops the new coroutine again if the rest still has time left.
    ReturnFromStorage();
    StartAutoSpawn();
    RefreshTimer();
}

void AutomaticStaticSourceItem::OnDisable() {
    // In the storage nothing runs; leaving it resumes from the saved start.
    _autoSpawnRoutine.Stop();
    // Stopping the clock here lets StartTimer start it afresh later; it returns early while the
    // clock counts as running.
    rest_.Stop();
    _isInMiniCool = false;
    _blockSpawn = false;
}

void AutomaticStaticSourceItem::OnApplicationPause(bool paused) {
    background_.OnPause(paused);
}

void AutomaticStaticSourceItem::OnApplicationFocus(bool focused) {
    if (!background_.OnFocus(focused) || definition_ == nullptr) return;
    // The clock must be stopped before RefreshTimer, or StartTimer would see it running and leave
    // the countdown as it was.
    rest_.Stop();
    RefreshTimer();
}

// ---- helpers ----

void AutomaticStaticSourceItem::ShowMiniClock(bool value) {
    if (engine::GameObject* clock = _miniCoolDownTimer.Get()) clock->SetActive(value);
    if (!value) miniFill_ = 0.0f;
}

}  // namespace game
