#include "game/MainGame/Gameplay/Items/Sources/StaticSimpleSourceItem.h"

#include <cmath>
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
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

double NowMoment() {
    return TimeExtensions::GetTotalSeconds(CustomTime::UtcNow());
}

/// The break rewards, once the source is gone: the first into the freed cell,
/// the others into the nearest empty cells while there are any.
void SpawnBreakableReward(const engine::Weak<Cell>& freed, const std::vector<ComponentId>& rewards) {
    Cell* cell = freed.Get();
    BoardManager* board = BoardManager::Instance();
    if (cell == nullptr || board == nullptr || rewards.empty()) return;
    board->GenerateItemAtCell(rewards.front().stringId, *cell);
    for (std::size_t i = 1; i < rewards.size(); ++i) {
        if (!board->IsEmptyCellAvailable()) break;
        Cell* around = freed.Get();
        if (around == nullptr) break;
        board->GenerateItemAtNearestCell(rewards[i].stringId, *around);
    }
}

}  // namespace

void StaticSimpleSourceItem::BuildTemplate(engine::GameObject& root, StaticSimpleSourceItem& item,
                                           engine::Color clockColour) {
    root.layer = BoardLayers::Item;
    engine::SpriteRenderer& renderer =
        ItemTemplateArt::AddRenderer(root, nullptr, ItemTemplateArt::kItemOrder);
    engine::BoxCollider2D& box = root.AddComponent<engine::BoxCollider2D>();
    item.spriteRenderer = &renderer;
    item.col = &box;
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
    definition_ = std::move(definition);
    _staticSourceItemDataSO = dynamic_cast<const StaticSourceItemDataSO*>(definition_.get());
    if (_staticSourceItemDataSO == nullptr)
        throw std::logic_error("static source: " + ItemId() + " has no static-source definition");
    _staticSourceItemDataSO->SetTransform(&gameObject());
}

void StaticSimpleSourceItem::SetInitialPlayerData() {
    _staticSourcePlayerData = StaticSourcePlayerData{};
    _staticSourcePlayerData.itemId = ItemId();
    _staticSourcePlayerData.itemType = ItemType();
    _staticSourcePlayerData.remainingItemSpawn = _staticSourceItemDataSO->GetSpawnItems();
    _staticSourcePlayerData.coolDownCount = 1;
    _staticSourcePlayerData.canSpawn = true;
}

void StaticSimpleSourceItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    SetDataSO(std::move(definition));
    SetInitialPlayerData();
    SetSprite();
    ShowClock(false);
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
    engine::Log::Info("Source_Generated " + ItemId() + " xp " +
                      std::to_string(DataManager::ExperienceLevel()));
}

void StaticSimpleSourceItem::LoadItem(const std::string& data,
                                      std::shared_ptr<const game::BaseItemDataSO> definition) {
    SetDataSO(std::move(definition));
    StaticSourcePlayerData record;
    if (!engine::json::TryRead(data, record)) {
        engine::Log::Warning("static source: a saved record of " + ItemId() +
                             " does not read; it starts afresh");
        record = StaticSourcePlayerData{};
    }
    _staticSourcePlayerData = std::move(record);
    SetSprite();
    // A starting-board record has no list yet. A resting source's list is
    // already the next one, so an empty list here means it was never set up.
    if (_staticSourcePlayerData.remainingItemSpawn.empty() || _staticSourcePlayerData.coolDownCount < 1)
        SetInitialPlayerData();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
    RefreshTimer();
}

std::string StaticSimpleSourceItem::GetData() {
    _staticSourcePlayerData.itemType = ItemType();
    return engine::json::Write(_staticSourcePlayerData);
}

bool StaticSimpleSourceItem::IsItLastStack() const {
    return _staticSourcePlayerData.coolDownCount >= _staticSourceItemDataSO->totalStack;
}

// ---- the tap and the drop ----

void StaticSimpleSourceItem::OnPointerSecondClick() {
    if (!_staticSourcePlayerData.canSpawn) {
        Toast(RECHARGING_TEXT);
        return;
    }
    BoardManager* board = BoardManager::Instance();
    if (board == nullptr || !board->IsEmptyCellAvailable()) {
        Toast(GRID_FULL_TEXT);
        if (board != nullptr) board->ShowBoardFullShakeAnimation();
        return;
    }
    SpawnItem();
}

void StaticSimpleSourceItem::SpawnItem() {
    if (MyCell() == nullptr) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemDrop);
    const std::string itemId = _staticSourcePlayerData.GetRandomItem();
    if (!itemId.empty()) SpawnItemAtNearestCell(itemId);
    SaveData();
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
    BoardManager* board = BoardManager::Instance();
    if (cell == nullptr || board == nullptr) return;
    if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
        effects->PlayItemDegradationEffect(transform());
    board->GenerateItemAtNearestCell(itemId, *cell);
}

void StaticSimpleSourceItem::OnItemSpawn() {
    if (!_staticSourcePlayerData.remainingItemSpawn.empty()) return;
    _staticSourcePlayerData.canSpawn = false;
    if (IsItLastStack()) {
        if (engine::Collider2D* collider = Collider()) collider->SetEnabled(false);
        const std::vector<ComponentId> rewards = _staticSourceItemDataSO->rewardItemsAtBreakSource;
        engine::Weak<Cell> freed(MyCell());
        ResetCell();
        DestroyItem();  // this object is gone from here on
        SpawnBreakableReward(freed, rewards);
        return;
    }
    _itemSpawnInterval = static_cast<float>(_staticSourceItemDataSO->CoolDownTime());
    _staticSourcePlayerData.coolDownStartTime = NowMoment();
    _staticSourcePlayerData.coolDownCount += 1;
    _staticSourcePlayerData.remainingItemSpawn = _staticSourceItemDataSO->GetSpawnItems();
    _totalRemainSeconds = _itemSpawnInterval;
    StartTimer();
    SaveData();
}

// ---- the rest ----

void StaticSimpleSourceItem::StartTimer() {
    ShowClock(true);
    if (IsSelected()) SetInfoView();
    if (_timerCoroutine.Running() || !gameObject().activeInHierarchy()) return;
    _timerCoroutine = StartCoroutine(TimerRoutine());
}

engine::Routine StaticSimpleSourceItem::TimerRoutine() {
    _staticSourcePlayerData.canSpawn = false;
    while (_totalRemainSeconds > 0.0f) {
        co_await engine::WaitSeconds(1.0);
        _totalRemainSeconds -= 1.0f;
    }
    OnRechargeItem();
}

void StaticSimpleSourceItem::StopTimer() {
    if (!_timerCoroutine.Running()) return;
    _totalRemainSeconds = 0.0f;
    _staticSourcePlayerData.canSpawn = true;
    SaveItemAndBoard();
    ShowClock(false);
    if (IsSelected()) SetInfoView();
    _timerCoroutine.Stop();  // from inside the routine it ends at its return
}

void StaticSimpleSourceItem::OnRechargeItem() {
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
    const double passed = std::floor(NowMoment() - _staticSourcePlayerData.coolDownStartTime);
    const double left = _staticSourceItemDataSO->CoolDownTime() - passed;
    if (left > 0.0) {
        _itemSpawnInterval = static_cast<float>(_staticSourceItemDataSO->CoolDownTime());
        _totalRemainSeconds = static_cast<float>(left);
        StartTimer();
        return;
    }
    _totalRemainSeconds = 0.0f;
    _staticSourcePlayerData.canSpawn = true;  // saved with the next save
    ShowClock(false);
}

// ---- skip and ad ----

RewardData StaticSimpleSourceItem::GetSkipCost() const {
    const RewardData& cost = _staticSourceItemDataSO->RechargeCost();
    return RewardData(cost.rewardId, CooldownPrice::FreeLastMinuteSkipCost(
                                         static_cast<int>(_totalRemainSeconds),
                                         _staticSourceItemDataSO->CoolDownTime(), cost.quantity));
}

void StaticSimpleSourceItem::OnSkipButtonClick() {
    if (_totalRemainSeconds <= 0.0f) return;
    const RewardData price = GetSkipCost();
    engine::Weak<StaticSimpleSourceItem> weak(this);
    if (DataManager* wallet = DataManager::Instance()) {
        wallet->SubtractRewardValue(price.Id(), price.quantity, true, [weak](bool paid) {
            StaticSimpleSourceItem* self = weak.Get();
            if (self != nullptr && paid) self->OnRechargeItem();
        });
    }
    if (price.Id() == CurrencyConstants::GEM)
        engine::Log::Info("GemSpent CooldownSkipSource xp " + std::to_string(DataManager::ExperienceLevel()));
}

void StaticSimpleSourceItem::OnAdButtonClick() {
    RewardAdData request;
    request.rewardAdPlace = RewardAdPlaceType::RECHARGE_SOURCE;
    request.rewardValue = 0;
    engine::Weak<StaticSimpleSourceItem> weak(this);
    request.adCompletedAction = [weak] {
        if (StaticSimpleSourceItem* self = weak.Get()) self->AdCompleted();
    };
    request.location = "CooldownSkipSource";
    AdManager::ShowRewardedAd(request, "CooldownSkipSource");
}

void StaticSimpleSourceItem::AdCompleted() {
    isAdComplete = true;
    const float cut = CooldownPrice::AdCut(_staticSourceItemDataSO->CoolDownTime(),
                                           _staticSourceItemDataSO->rechargePercentageForAd,
                                           CooldownPrice::AdCutKind::WholeSeconds);
    _totalRemainSeconds -= cut;
    _staticSourcePlayerData.coolDownStartTime -= cut;  // a later refresh keeps the cut
    SaveItemAndBoard();
    if (IsSelected()) SetInfoView();
    // Not ended here: a rest at or below 0 ends at the next tick.
}

// ---- the info bar ----

void StaticSimpleSourceItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr || _totalRemainSeconds <= 0.0f) return;
    bar->SetDescription(RECHARGE_TEXT);
}

// ---- the object's life ----

void StaticSimpleSourceItem::OnEnable() {
    if (isItemDisable_ && definition_ != nullptr) RefreshTimer();
}

void StaticSimpleSourceItem::OnDisable() {
    isItemDisable_ = true;
    _timerCoroutine.Stop();
}

void StaticSimpleSourceItem::OnApplicationPause(bool paused) {
    if (paused) _isFromPause = true;
}

void StaticSimpleSourceItem::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (isAdComplete) {
        isAdComplete = false;
        return;
    }
    if (_isFromPause && definition_ != nullptr) {
        _timerCoroutine.Stop();
        RefreshTimer();
    }
    _isFromPause = false;
}

// ---- helpers ----

void StaticSimpleSourceItem::ShowClock(bool value) {
    if (engine::GameObject* clock = _timer.Get()) clock->SetActive(value);
    if (engine::GameObject* ready = readyEffect.Get()) ready->SetActive(!value);
}

}  // namespace game
