/*
 * Runs a source through a cycle of tapping out a list, resting and starting the next list, until
 * it breaks. A tap draws an item and drops it; OnItemSpawn then decides whether the list goes on,
 * a rest begins or the source breaks. canSpawn and the saved start moment carry the state across
 * saves, while rest_ ticks only while the object is active and is rebuilt from that moment by
 * RefreshTimer. Tick end, paid skip and booster all finish a rest through OnRechargeItem; an ad
 * merely shortens it.
 */
#include "game/MainGame/Gameplay/Items/Sources/StaticSimpleSourceItem.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/MainGame/Ad/RewardAdPlaceType.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/Gameplay/Items/ItemAction.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/NearestCellDrop.h"
#include "game/MainGame/Gameplay/Items/SkipAdOffer.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"

namespace game {

// Takes the item as a reference and the clock colour as a parameter so that a derived kind can
// build the same parts on its own component.
void StaticSimpleSourceItem::BuildTemplate(engine::GameObject& root, StaticSimpleSourceItem& item,
                                           engine::Color clockColour) {
    root.layer = BoardLayers::Item;
    item.spriteRenderer = &ItemTemplateArt::AddRenderer(root, nullptr, ItemTemplateArt::kItemOrder);
    item.col = &root.AddComponent<engine::BoxCollider2D>();
    engine::GameObject& clock =
        ItemTemplateArt::AddClock(root, ItemTemplateArt::kOverlayOrder, "Board/StaticClock", clockColour);
    item._timer = &clock;
    engine::GameObject& ready = ItemTemplateArt::AddReadyMark(root, ItemTemplateArt::kOverlayOrder);
    item.readyEffect = &ready;
}

ItemTemplate StaticSimpleSourceItem::MakeTemplate() {
    engine::Template prefab{"StaticSimpleSourceItem", [](engine::GameObject& root) {
                                StaticSimpleSourceItem& item = root.AddComponent<StaticSimpleSourceItem>();
                                BuildTemplate(root, item, engine::Color(0.35f, 0.35f, 0.40f, 0.85f));
                            }};
    return ItemTemplate{game::ItemType::StaticSimpleSource, std::move(prefab)};
}

// Copies just the references set by the template. The definition, player data and rest stay at
// their defaults until Init or LoadItem fills them.
void StaticSimpleSourceItem::CopyTemplateFields(StaticSimpleSourceItem& copy) const {
    copy.spriteRenderer = spriteRenderer;
    copy.col = col;
    copy._timer = _timer;
    copy.readyEffect = readyEffect;
}

std::unique_ptr<engine::Component> StaticSimpleSourceItem::Clone() const {
    auto copy = std::make_unique<StaticSimpleSourceItem>();
    CopyTemplateFields(*copy);
    return copy;
}

// ---- creating and loading ----

void StaticSimpleSourceItem::SetDataSO(std::shared_ptr<const game::BaseItemDataSO> definition) {
    _staticSourceItemDataSO = ItemBody::Bind<StaticSourceItemDataSO>(definition_, std::move(definition),
                                                                     "static source", "static-source");
    _staticSourceItemDataSO->SetTransform(&gameObject());
}

void StaticSimpleSourceItem::SetInitialPlayerData() {
    // Reads the spawn list from the bound definition, so SetDataSO has to run first.
    _staticSourcePlayerData.SetUp(ItemId(), ItemType(), _staticSourceItemDataSO->GetSpawnItems());
}

void StaticSimpleSourceItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    SetDataSO(std::move(definition));
    SetInitialPlayerData();
    SetSprite();
    ShowClock(false);
    ItemBody::Register(*this);
    ItemAnalytics::SourceGenerated(ItemId(), DataManager::ExperienceLevel());
}

void StaticSimpleSourceItem::LoadItem(const std::string& data,
                                      std::shared_ptr<const game::BaseItemDataSO> definition) {
    SetDataSO(std::move(definition));
    _staticSourcePlayerData = ItemBody::ReadRecord<StaticSourcePlayerData>(data, "static source", ItemId());
    SetSprite();
    // A starting-board record has no list yet. A resting source's list is
    // already the next one, so an empty list here means it was never set up.
    if (_staticSourcePlayerData.NeedsSetUp()) SetInitialPlayerData();
    ItemBody::Register(*this);
    // Comes last because it needs both the bound definition and the record to decide between ready
    // and resting.
    RefreshTimer();
}

std::string StaticSimpleSourceItem::GetData() {
    // ItemType() is virtual, so a derived source writes its own kind into the record.
    _staticSourcePlayerData.itemType = ItemType();
    return engine::json::Write(_staticSourcePlayerData);
}

bool StaticSimpleSourceItem::IsItLastStack() const {
    // Asked when a list runs out, before BeginRest is called: with a totalStack of 3, the source
    // breaks if coolDownCount is already 3 and rests if it is 2.
    return _staticSourcePlayerData.coolDownCount >= _staticSourceItemDataSO->totalStack;
}

// ---- the tap and the drop ----

void StaticSimpleSourceItem::OnPointerSecondClick() {
    if (!_staticSourcePlayerData.canSpawn) {
        Toast(MessageType::Recharging);
        return;
    }
    // Room is checked before the draw, so a tap on a full board uses up nothing from the list.
    if (!NearestCellDrop::HasRoom(*this)) return;
    SpawnItem();
}

void StaticSimpleSourceItem::SpawnItem() {
    if (MyCell() == nullptr) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemDrop);
    const std::string itemId = _staticSourcePlayerData.GetRandomItem();
    if (!itemId.empty()) SpawnItemAtNearestCell(itemId);
    SaveData();
    // OnItemSpawn can destroy this object, so the weak handle decides afterwards whether a member
    // may still be called. If the source is gone, the board is saved through the handler's
    // instance instead.
    engine::Weak<StaticSimpleSourceItem> weak(this);
    OnItemSpawn();  // may break the source: nothing of it is touched after
    if (weak.Get() != nullptr) {
        SaveBoardData();
    } else if (BoardDataHandler* data = BoardDataHandler::Instance()) {
        data->SaveBoardData();
    }
}

void StaticSimpleSourceItem::SpawnItemAtNearestCell(const std::string& itemId) {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
        effects->PlayItemDegradationEffect(transform());
    NearestCellDrop::Drop(itemId, *cell);
}

void StaticSimpleSourceItem::OnItemSpawn() {
    // Items are left in the list, so the source stays ready and no rest starts.
    if (!_staticSourcePlayerData.remainingItemSpawn.empty()) return;
    _staticSourcePlayerData.canSpawn = false;
    if (IsItLastStack()) {
        NearestCellDrop::BreakInto(*this,
                                   _staticSourceItemDataSO->rewardItemsAtBreakSource);  // gone from here on
        return;
    }
    _itemSpawnInterval = static_cast<float>(_staticSourceItemDataSO->CoolDownTime());
    _staticSourcePlayerData.BeginRest(_staticSourceItemDataSO->GetSpawnItems());
    // The remaining time must be set before StartTimer, which may refresh the info bar, and that
    // reads rest_.Left() for the time and the price.
    rest_.SetLeft(_itemSpawnInterval);
    StartTimer();
    SaveData();
}

// ---- the rest ----

void StaticSimpleSourceItem::StartTimer() {
    ShowClock(true);
    if (IsSelected()) SetInfoView();
    // A second routine is never started beside a running one. On an inactive object the clock is
    // shown but nothing ticks; OnEnable picks the rest up again through RefreshTimer.
    if (rest_.Running() || !gameObject().activeInHierarchy()) return;
    _staticSourcePlayerData.canSpawn = false;
    rest_.Start(*this, ItemAction(*this, &StaticSimpleSourceItem::OnRechargeItem),
                ItemAction(*this, &StaticSimpleSourceItem::TimerStep));
}

void StaticSimpleSourceItem::TimerStep() {
    SkipAdOffer::RefreshPriceAtWholeMinute(*this, static_cast<int>(rest_.Left()), GetSkipCost());
}

void StaticSimpleSourceItem::StopTimer() {
    // Makes a repeated call harmless: without a running routine, neither the state nor the clock
    // changes.
    if (!rest_.Running()) return;
    // Zeroed before the info bar is refreshed, so that SetInfoView leaves out the recharge offer;
    // canSpawn is likewise set before the save, so the record says ready.
    rest_.SetLeft(0.0f);
    _staticSourcePlayerData.canSpawn = true;
    SaveItemAndBoard();
    ShowClock(false);
    if (IsSelected()) SetInfoView();
    rest_.Stop();  // from inside the routine it ends at its return
}

void StaticSimpleSourceItem::OnRechargeItem() {
    // Also used as the callback for the routine's end and for a paid skip, which keeps the ways of
    // finishing a rest alike.
    StopTimer();
    SaveItemAndBoard();
}

void StaticSimpleSourceItem::StopCoolDown() {
    OnRechargeItem();
}

void StaticSimpleSourceItem::RefreshTimer() {
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(false);
    if (_staticSourcePlayerData.canSpawn) {
        ShowClock(false);
        return;
    }
    // The time left is worked out from the saved start, not from the last tick. A 600 second rest
    // begun 200 seconds ago resumes with 400; one begun 700 seconds ago is over and falls through
    // to ready.
    if (rest_.ResumeFrom(_staticSourcePlayerData.coolDownStartTime,
                         _staticSourceItemDataSO->CoolDownTime())) {
        _itemSpawnInterval = static_cast<float>(_staticSourceItemDataSO->CoolDownTime());
        StartTimer();
        return;
    }
    _staticSourcePlayerData.canSpawn = true;  // saved with the next save
    ShowClock(false);
}

// ---- skip and ad ----

RewardData StaticSimpleSourceItem::GetSkipCost() const {
    const RewardData& cost = _staticSourceItemDataSO->RechargeCost();
    // The cast drops fractions, so 90.7 seconds left are priced as 90.
    return RewardData(cost.rewardId, CooldownPrice::FreeLastMinuteSkipCost(
                                         static_cast<int>(rest_.Left()),
                                         _staticSourceItemDataSO->CoolDownTime(), cost.quantity));
}

void StaticSimpleSourceItem::OnSkipButtonClick() {
    // The rest may have run out while the button was still on show, and then there is nothing to
    // pay for.
    if (rest_.Left() <= 0.0f) return;
    SkipAdOffer::PaySourceSkip(GetSkipCost(), ItemAction(*this, &StaticSimpleSourceItem::OnRechargeItem));
}

void StaticSimpleSourceItem::OnAdButtonClick() {
    SkipAdOffer::RequestSourceAd(*this);
}

bool StaticSimpleSourceItem::ApplyWatchedAd() {
    // The cut itself is made in AdCompleted, handed over as a callback; the return value is true
    // whether or not that callback has run.
    SkipAdOffer::ApplySourceAd(ItemAction(*this, &StaticSimpleSourceItem::AdCompleted));
    return true;
}

void StaticSimpleSourceItem::AdCompleted() {
    background_.AdWatched();
    rest_.CutByAd(_staticSourcePlayerData.coolDownStartTime, _staticSourceItemDataSO->CoolDownTime(),
                  _staticSourceItemDataSO->rechargePercentageForAd);
    SaveItemAndBoard();
    if (IsSelected()) SetInfoView();
    // Not ended here: a rest at or below 0 ends at the next tick.
}

// ---- the info bar ----

void StaticSimpleSourceItem::SetInfoView() {
    BaseItem::SetInfoView();
    // Without a rest the base view stands alone, with no skip or ad offer.
    if (rest_.Left() <= 0.0f) return;
    SkipAdOffer::ShowRecharge(*this, static_cast<int>(rest_.Left()),
                              {GetSkipCost(), false, SkipAdOffer::Ad::WhenCapsOnAndLeft,
                               ItemAction(*this, &StaticSimpleSourceItem::OnSkipButtonClick),
                               ItemAction(*this, &StaticSimpleSourceItem::OnAdButtonClick)});
}

// ---- the object's life ----

void StaticSimpleSourceItem::OnEnable() {
    // The flag is first set by OnDisable, so the initial enable does nothing here and leaves the
    // timer to Init or LoadItem.
    if (isItemDisable_ && definition_ != nullptr) RefreshTimer();
}

void StaticSimpleSourceItem::OnDisable() {
    isItemDisable_ = true;
    // Only the ticking stops. The saved start moment is untouched, so time spent disabled still
    // counts towards the rest.
    rest_.Stop();
}

void StaticSimpleSourceItem::OnApplicationPause(bool paused) {
    background_.OnPause(paused);
}

void StaticSimpleSourceItem::OnApplicationFocus(bool focused) {
    // OnFocus is evaluated first so that the tracker hears of each focus change, even before a
    // definition is bound.
    if (!background_.OnFocus(focused) || definition_ == nullptr) return;
    // RefreshTimer does not stop a routine when it finds the rest over, and StartTimer will not
    // replace a running one, so the old routine has to end here first.
    rest_.Stop();
    RefreshTimer();
}

// ---- helpers ----

void StaticSimpleSourceItem::ShowClock(bool value) {
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(value);
    // The ready mark is the exact opposite of the clock, so one call switches both and they cannot
    // disagree.
    if (engine::GameObject* ready = readyEffect.Get()) ready->SetActive(!value);
}

}  // namespace game
