/*
 * A bubble counts down and ends in one of two bursts: a bought or ad-earned one that releases the
 * item it holds, or a timed one that releases a drop item or nothing. Init starts a new bubble and
 * LoadItem a saved one; both arm the AutoDestroy coroutine. OnPurchaseItem and OnTimerOver compete
 * through bursting_, so the first to set it decides the ending. Each calls TryDropItem to fill the
 * cell while the bubble is still drawn, then PlayItemOpenAnimation, whose end destroys the bubble
 * and shows the released item.
 */
#include "game/MainGame/Gameplay/Bubble/BubbleItem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Analytics/CurrencyAnalyticsHandler.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/DragAndDrop/BoardItemMover.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationBuilder.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/BaseTaskTriggerData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BoardItemAdEffect.h"
#include "game/MainGame/Gameplay/Items/ItemAction.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Nudge/NudgeHandler.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

// Both startTime and the elapsed time are read from this one clock; mixing in another would make
// their difference meaningless.
double NowSeconds() {
    return TimeExtensions::GetTotalSeconds(CustomTime::UtcNow());
}

void SaveBoard() {
    if (BoardDataHandler* data = BoardDataHandler::Instance()) data->SaveBoardData();
}

}  // namespace

// The timer and ad icon references are filled here, and the methods that use them test for null.
// The icon starts hidden until SetSprite has a definition to judge by.
ItemTemplate BubbleItem::MakeTemplate() {
    engine::Template prefab{
        "BubbleItem", [](engine::GameObject& root) {
            BubbleItem& item = ItemBody::Add<BubbleItem>(root);
            engine::GameObject& skin = engine::GameObject::Create("Bubble", &root);
            engine::SpriteRenderer& skinRenderer = ItemTemplateArt::AddRenderer(
                skin, ItemTemplateArt::Tile("Board/Bubble", engine::Color(0.75f, 0.9f, 1.0f, 0.45f)),
                ItemTemplateArt::kOverlayOrder);
            CoreAnimationBuilder::AddBubbleShimmer(skin, skinRenderer);
            engine::GameObject& ring = engine::GameObject::Create("TimerRing", &root);
            ItemTemplateArt::AddRenderer(
                ring, ItemTemplateArt::Tile("Board/TimerRing", engine::Color(0.2f, 0.5f, 0.95f, 1.0f), true),
                ItemTemplateArt::kOverlayOrder + 1);
            ring.SetActive(false);
            Timer& timer = root.AddComponent<Timer>();
            timer.clock = &ring;
            item._timer = &timer;
            engine::GameObject& ad = engine::GameObject::Create("AdIcon", &root);
            ad.transform().SetLocalPosition({0.3f, 0.3f, 0.0f});
            ad.transform().SetLocalScale({0.3f, 0.3f, 1.0f});
            ItemTemplateArt::AddRenderer(
                ad, ItemTemplateArt::Tile("Board/AdIcon", engine::Color(0.95f, 0.3f, 0.6f, 1.0f)),
                ItemTemplateArt::kOverlayOrder + 2);
            ad.SetActive(false);
            item._adIcon = &ad;
        }};
    return ItemTemplate{game::ItemType::Bubble, std::move(prefab)};
}

std::string BubbleItem::Description() const {
    std::string name = _baseItemDataSO == nullptr ? std::string() : _baseItemDataSO->itemName;
    return "Blast the bubble to obtain " + name + " now.";
}

// The definition must be stored first: ItemId, SetSprite and the analytics call all read it. A
// null definition leaves the record with an empty item id.
void BubbleItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    _baseItemDataSO = std::move(definition);
    _bubbleItemPlayerData = BubbleItemPlayerData{ItemId(), game::ItemType::Bubble, NowSeconds()};
    if (Timer* timer = _timer.Get()) timer->ShowTimer();
    StartAutoDestroyCoroutine(DESTROY_TIME);
    SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    ItemAnalytics::BubbleSpawned(
        _baseItemDataSO != nullptr && _baseItemDataSO->itemType == ItemType::Simple ? "Simple" : "Item",
        ItemId());
    StartCoroutine(CheckForStartTutorial());
}

// Restores a bubble without restarting its life: startTime stays as read, and LoadTimer arms only
// what is left of the 40 seconds. After 25 seconds, 15 remain; after 60, the result is -20, so
// AutoDestroy skips its loop and goes on to the burst.
void BubbleItem::LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) {
    _baseItemDataSO = std::move(definition);
    _bubbleItemPlayerData = engine::json::ReadOr<BubbleItemPlayerData>(data);
    if (_bubbleItemPlayerData.itemId.empty()) _bubbleItemPlayerData.itemId = ItemId();
    _bubbleItemPlayerData.itemType = game::ItemType::Bubble;
    if (Timer* timer = _timer.Get()) timer->ShowTimer();
    LoadTimer();
    SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    StartCoroutine(CheckForStartTutorial());
}

// The conditions are tested after the wait, because a burst or another lesson may have begun
// during that frame.
engine::Routine BubbleItem::CheckForStartTutorial() {
    co_await engine::NextFrame();
    TutorialManager* tutorials = TutorialManager::Instance();
    // A finished tutorial leaves the bar alone: its free action would hide another item's buttons.
    if (tutorials == nullptr || bursting_ || !tutorials->IsTutorialPending(TutorialType::BubbleBlast))
        co_return;
    if (tutorials->IsAnyTutorialActive()) co_return;  // the bar's free action stays the running lesson's
    // The free button calls OnPurchaseItem directly, so this burst asks for no gems. It is set
    // before the lesson is activated.
    if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>())
        bar->SetTutorialFreeButton(ItemAction(*this, &BubbleItem::OnPurchaseItem));
    tutorials->ActivateTutorial(TutorialType::BubbleBlast);
}

void BubbleItem::SetSprite() {
    if (engine::GameObject* ad = _adIcon.Get()) ad->SetActive(CanUnlockByAd());
    BaseItem::SetSprite();
}

// The base call fills the bar for a plain item, and the bubble's own buttons are added on top. A
// bursting bubble stops after the base part, so it offers nothing to buy.
void BubbleItem::SetInfoView() {
    BaseItem::SetInfoView();
    if (isAdComplete || bursting_) return;
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    ItemHandler* items = ItemHandler::Instance();
    if (bar == nullptr || items == nullptr || _baseItemDataSO == nullptr) return;
    // The bar can keep these callbacks after the bubble is gone, so they hold it weakly and do
    // nothing then.
    engine::Weak<BubbleItem> weak(this);
    int gems = items->GetBubbleGenerator().GetBubbleUnlockData(_baseItemDataSO->level);
    bar->SetBubbleClaimButton(
        CurrencyConstants::GEM, gems,
        [weak] {
            if (BubbleItem* bubble = weak.Get()) bubble->UnlockBubble();
        },
        true);
    // At zero the gem button stays, since AutoDestroy holds a selected bubble back for a payment,
    // but the ad button and the countdown text are left out.
    const int seconds = static_cast<int>(_remainingTimeToDestroyBubble);
    if (seconds <= 0) return;
    if (CanUnlockByAd()) {
        bar->SetBubbleAdButton([weak] {
            if (BubbleItem* bubble = weak.Get()) bubble->AdButtonClick();
        });
    }
    bar->StartTimerForActionText(seconds);
}

// Sends the bubble back to its own cell and finishes in ItemMoveAnimationEnd. The callback is weak
// because the bubble may burst in flight; with no animation object it lands at once.
void BubbleItem::OnWrongDrop() {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    engine::Weak<BubbleItem> weak(this);
    auto landed = [weak] {
        if (BubbleItem* item = weak.Get()) item->ItemMoveAnimationEnd();
    };
    if (ItemInAnimation* flight = CoreAnimationManager::ItemIn()) {
        flight->PlayWrongDropAnimation(transform(), cell->transform().position(), landed);
    } else {
        landed();
    }
}

bool BubbleItem::CanUnlockByAd() const {
    return _baseItemDataSO != nullptr && BubbleGenerator::CanUnlockByAd(_baseItemDataSO->level);
}

// Truncation drops the started second: a start at 100.0 read at 112.9 gives 12, so LoadTimer arms
// 28 seconds.
int BubbleItem::GetSecondsToMinus() const {
    double now = NowSeconds();
    int seconds = static_cast<int>(std::trunc(now - _bubbleItemPlayerData.startTime));
    engine::Log::Error("Now: " + std::to_string(now));
    engine::Log::Error("StartTime: " + std::to_string(_bubbleItemPlayerData.startTime));
    engine::Log::Error("GetSecondsToMinus: " + std::to_string(seconds));
    return seconds;
}

// Allows one countdown at a time. A second call is ignored, so a caller that wants a new length
// must call StopTimerCoroutine first, as OnApplicationFocus does. Zero or negative seconds are
// accepted and lead to the burst without counting.
void BubbleItem::StartAutoDestroyCoroutine(float seconds) {
    if (timerRunning_ || bursting_) return;
    timerRunning_ = true;
    _autoDestroyCoroutine = StartCoroutine(AutoDestroy(seconds));
}

// Clearing the flag is what lets StartAutoDestroyCoroutine arm again. The remaining time keeps its
// last value.
void BubbleItem::StopTimerCoroutine() {
    _autoDestroyCoroutine.Stop();
    timerRunning_ = false;
}

// Counts in one-second steps and publishes the value before each wait, for SetInfoView and
// RemainingTime to read. The ring's share is taken of the full life, not of the seconds passed in,
// so a bubble loaded with 15 left opens at 15 / 40 = 0.375.
engine::Routine BubbleItem::AutoDestroy(float seconds) {
    float remaining = seconds;
    while (remaining > 0.0f) {
        _remainingTimeToDestroyBubble = remaining;
        if (Timer* timer = _timer.Get()) timer->UpdateValue(remaining / DESTROY_TIME);
        co_await engine::WaitSeconds(1.0f);
        remaining -= 1.0f;
    }
    _remainingTimeToDestroyBubble = 0.0f;
    // A selected bubble waits: the player may be about to pay for it.
    while (ItemFrameHandler::Instance() != nullptr && ItemFrameHandler::Instance()->IsItemSelected(this))
        co_await engine::NextFrame();
    // A purchase that completes during this wait still wins, because OnPurchaseItem stops this
    // coroutine.
    co_await engine::WaitFrames(2);
    // Cleared before the burst so that OnDisable does not take a finished countdown for one to
    // resume.
    timerRunning_ = false;
    OnTimerOver();
}

// Asks the wallet for the level's price and leaves the burst to the callback. When the payment is
// refused, OnItemPurchaseByCurrency returns at once and the countdown goes on.
void BubbleItem::UnlockBubble() {
    DataManager* wallet = DataManager::Instance();
    ItemHandler* items = ItemHandler::Instance();
    if (wallet == nullptr || items == nullptr || _baseItemDataSO == nullptr || bursting_) return;
    int gems = items->GetBubbleGenerator().GetBubbleUnlockData(_baseItemDataSO->level);
    engine::Weak<BubbleItem> weak(this);
    wallet->SubtractRewardValue(CurrencyConstants::GEM, gems, true, [weak](bool paid) {
        if (BubbleItem* bubble = weak.Get()) bubble->OnItemPurchaseByCurrency(paid);
    });
    CurrencyAnalyticsHandler::GemSpent("BubbleOpen", DataManager::ExperienceLevel());
}

void BubbleItem::OnItemPurchaseByCurrency(bool isPurchased) {
    if (!isPurchased) return;
    ItemAnalytics::BubbleBurstWithGem();
    OnPurchaseItem();
}

// Tests again what the bar tested when it added the button, since the bubble may have begun to
// burst since then. Without an AdController no cap applies.
void BubbleItem::AdButtonClick() {
    if (bursting_ || !CanUnlockByAd()) return;
    AdController* caps = AdController::Instance();
    if (caps != nullptr && !caps->IsAdAvailable(AdLocation::Bubble)) return;
    engine::Weak<BubbleItem> weak(this);
    RewardAdData request;
    request.rewardAdPlace = RewardAdPlaceType::UNLOCK_BUBBLE;
    request.location = "BubbleOpen";
    // LoadTimer counts from startTime, so time spent on the ad is lost to the bubble: with 30
    // seconds left, a 20 second ad leaves 10. Once a burst has begun, the restart is refused.
    request.adFailedAction = [weak] {
        if (BubbleItem* bubble = weak.Get()) bubble->LoadTimer();
    };
    // An ad closed before its reward gives the bubble its countdown back.
    request.adClosedAction = request.adFailedAction;
    request.adCompletedAction = [weak] {
        if (BubbleItem* bubble = weak.Get()) bubble->ApplyWatchedAd();
    };
    // Kept from the moment the ad says "earned": a game ended before the close bursts it at the next load.
    request.pendingEffect = BoardItemAdEffect::For(*this);
    // Must come before the ad is shown: if the ad failed at once, its callback would restart the
    // countdown, and a later stop would leave the bubble without one.
    StopTimerCoroutine();
    AdManager::ShowRewardedAd(request, "BubbleOpen");
}

// Returns true only when this call started the burst, so a reward that arrives during another
// burst is reported as not applied.
bool BubbleItem::ApplyWatchedAd() {
    if (bursting_) return false;
    _remainingTimeToDestroyBubble = 0.0f;
    // Marks the next gain of focus as the return from the ad; OnApplicationFocus clears it.
    isAdComplete = true;
    ItemAnalytics::BubbleBurstWithAd();
    if (AdController* caps = AdController::Instance()) caps->OnAdWatched(AdLocation::Bubble);
    OnPurchaseItem();
    return true;
}

// Replaces the bubble by the given item in the cell while the bubble stays on screen. An empty or
// None id only sets dropNone_; the cell and its record are then cleared in
// OnTimerOverAnimationComplete.
void BubbleItem::TryDropItem(const std::string& itemId) {
    if (itemId == ComponentId::None || itemId.empty()) {
        dropNone_ = true;
        return;
    }
    Cell* cell = MyCell();
    BoardManager* board = BoardManager::Instance();
    if (cell == nullptr || board == nullptr) return;
    // The released item takes the cell and its record; the bubble stays until its animation ends.
    cell->ResetCellData();
    // With both links cut, the cell reads as empty when the board puts the new item into it.
    _cell.Reset();
    board->GenerateItemAtCellWithoutAnimation(itemId, *cell);
    BaseItem* dropped = cell->GetBaseItem();
    _dropItem = dropped;
    _cell = cell;  // still drawn over the cell while it bursts
    if (dropped != nullptr) dropped->gameObject().SetActive(false);
    // Saved before the animation, so a game closed during the burst has the released item on
    // record, not the bubble.
    SaveBoard();
}

// A bubble still held by the pointer is put back first, so the mover is not left dragging an
// object that is about to be destroyed.
void BubbleItem::ReturnIfDragged() {
    BoardItemMover* mover = BoardItemMover::Current();
    if (mover != nullptr && mover->GetIDraggable() == this) mover->ForceDropOnStartPosition();
}

// The common end of the gem, ad and tutorial paths. The flag is set before anything else, so a
// second trigger cannot release the item twice.
void BubbleItem::OnPurchaseItem() {
    if (bursting_) return;
    bursting_ = true;
    TryDropItem(ItemId());
    if (Timer* timer = _timer.Get()) timer->HideTimer();
    StopTimerCoroutine();
    // Calls the bar itself and not this class's SetInfoView, so a selected bubble is redrawn
    // without its gem and ad buttons.
    if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>()) {
        if (ItemFrameHandler::Instance() != nullptr && ItemFrameHandler::Instance()->IsItemSelected(this))
            bar->SetInfoView(this);
    }
    if (TaskEngine* bus = TaskEngine::Instance())
        bus->InvokeAction(TaskID::BurstBubbles, BaseTaskTriggerData{});
    ReturnIfDragged();
    StartCoroutine(PlayItemOpenAnimation(false));
}

void BubbleItem::OnTimerOver() {
    if (bursting_) return;
    bursting_ = true;
    ReturnIfDragged();
    // The lesson's free button belongs to a bubble that is now going, so a running lesson is ended
    // with it.
    if (TutorialManager* tutorials = TutorialManager::Instance();
        tutorials != nullptr && tutorials->IsTutorialRunning(TutorialType::BubbleBlast))
        tutorials->StopTutorialForcefully(TutorialType::BubbleBlast);
    if (Timer* timer = _timer.Get()) timer->HideTimer();
    ItemHandler* items = ItemHandler::Instance();
    // Without an ItemHandler there is no drop to choose, and the None id makes the bubble leave
    // nothing.
    TryDropItem(items == nullptr ? std::string(ComponentId::None)
                                 : items->GetBubbleGenerator().BubbleDropItem());
    StartCoroutine(PlayItemOpenAnimation(true));
    if (NudgeHandler* nudges = NudgeHandler::Instance()) nudges->DeactivateNudge();
}

// The collider goes off first so the bursting bubble takes no more touches. The wait is the same
// whether or not the particles are available.
engine::Routine BubbleItem::PlayItemOpenAnimation(bool timedOut) {
    if (engine::Collider2D* collider = Collider()) collider->SetEnabled(false);
    if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
        effects->PlayBubbleBrust(*this);
    co_await engine::WaitSeconds(_animationWaitTime);
    if (timedOut) {
        OnTimerOverAnimationComplete();
    } else {
        OnPurchaseItemAnimationComplete();
    }
}

// Hands the cell over for good: AddItem links the released item and makes it write its record, and
// only then is it shown.
void BubbleItem::OnPurchaseItemAnimationComplete() {
    BaseItem* dropped = _dropItem.Get();
    Cell* cell = MyCell();
    if (dropped != nullptr && cell != nullptr) {
        cell->AddItem(dropped);
        dropped->SetPosition();
        dropped->gameObject().SetActive(true);
    }
    engine::Weak<BaseItem> released(dropped);
    ItemFrameHandler* frame = ItemFrameHandler::Instance();
    // Read before DestroyItem, which takes the frame off this bubble.
    bool wasSelected = frame != nullptr && frame->IsItemSelected(this);
    _cell.Reset();  // the cell is the released item's now
    // The bubble is destroyed inside this call, so the lines after it use locals and singletons
    // and no members.
    DestroyItem();
    frame = ItemFrameHandler::Instance();
    // The frame moves to the released item if the bubble had it or nothing did; a selection the
    // player made elsewhere is kept.
    if (frame != nullptr && (wasSelected || frame->CurrentFramedItem() == nullptr)) {
        if (BaseItem* item = released.Get()) frame->SetSelectedFrame(item);
    }
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->OnServableItemUpdate();
}

void BubbleItem::OnTimerOverAnimationComplete() {
    ItemFrameHandler* frame = ItemFrameHandler::Instance();
    if (dropNone_) {
        if (frame != nullptr) frame->ResetSelectedFrame();
        // Needs the cell link, so it runs before DestroyItem. It deletes the bubble's record, and
        // the save after it makes the cell load as empty.
        ResetCell();
        SaveBoard();
        DestroyItem();
        return;
    }
    BaseItem* dropped = _dropItem.Get();
    bool wasSelected = frame != nullptr && frame->IsItemSelected(this);
    if (dropped != nullptr) dropped->gameObject().SetActive(true);
    engine::Weak<BaseItem> released(dropped);
    _cell.Reset();
    DestroyItem();
    // Unlike the bought burst, a timed one passes the frame on only if the bubble itself was
    // selected.
    if (wasSelected && ItemFrameHandler::Instance() != nullptr) {
        if (BaseItem* item = released.Get()) ItemFrameHandler::Instance()->SetSelectedFrame(item);
    }
}

void BubbleItem::OnEnable() {
    if (!isItemDisable) return;
    isItemDisable = false;
    LoadTimer();
}

// Only a running countdown is marked for OnEnable to resume, so a burst in progress is not given a
// new one. LoadTimer then charges the time spent disabled.
void BubbleItem::OnDisable() {
    if (!timerRunning_) return;
    isItemDisable = true;
    StopTimerCoroutine();
}

void BubbleItem::OnApplicationPause(bool paused) {
    if (paused) _isFromPause = true;
}

// The coroutine does not measure time in the background, so after a pause the countdown is rebuilt
// from startTime: 30 seconds left and 20 away give 10. The stop is needed because a running
// countdown refuses a new start. The return from a watched ad skips this.
void BubbleItem::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (isAdComplete) {
        isAdComplete = false;
        return;
    }
    if (_isFromPause && !bursting_) {
        StopTimerCoroutine();
        LoadTimer();
    }
    _isFromPause = false;
}

}  // namespace game
