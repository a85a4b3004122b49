#include "game/MainGame/Shop/FlashSaleHandler.h"

#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Analytics/DealAnalyticsHandler.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/ChangeShopCard.h"
#include "game/MainGame/Shop/FlashSalePanel.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

engine::DateTime FlashSaleHandler::NextPeriodEnd(engine::DateTime now, int periodHours) {
    const std::int64_t period = static_cast<std::int64_t>(periodHours) * 3600;
    const std::int64_t sinceMidnight = now.TimeOfDay().Ticks() / engine::TimeSpan::TicksPerSecond;
    return now.AddSeconds(static_cast<double>(period - sinceMidnight % period));
}

void FlashSaleHandler::Init() {
    intervalTimeInHours = flashSaleDataSO.refreshTimeInHour;
    std::vector<LocalDealsData::SetStart> sets;
    for (const FlashSaleDealsDataSO& set : flashSaleDataSO.flashSaleDealsDatas)
        sets.emplace_back(set.setId, set.startingIndex);
    bool created = false;
    localData = LocalDealsData::Load(kScheduleKey, sets, created);

    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    playerData = saves != nullptr ? saves->GetFlashSalePlayerData().value_or(LocalFlashSalePlayerData{})
                                  : LocalFlashSalePlayerData{};
    if (!playerData.dealPlayerDatas) {
        refreshCounter.SetValue(0);
        SetNextTime();
    } else if (CustomTime::Now() > localData.NextDealTime()) {
        playerData.totalCardChanged = 0;
        Rotate();
        SetNextTime();
        refreshCounter.SetValue(0);
    }
    Fill();
    StartPanelTimer(localData.NextDealTime());
    if (FlashSalePanel* panel = Panel())
        panel->Init(currentDealsInfo, *playerData.dealPlayerDatas,
                    [weak = engine::Weak<FlashSaleHandler>(this)](const std::string& dealId) {
                        FlashSaleHandler* self = weak.Get();
                        return self != nullptr ? self->ReduceStock(dealId) : 0;
                    });
    ShowChangeButtons();
    AdManager::RegisterPendingEffect(kAdRefreshFeature,
                                     [weak = engine::Weak<FlashSaleHandler>(this)](const std::string&) {
                                         if (FlashSaleHandler* self = weak.Get()) self->OnAdRefreshWatched();
                                     });
}

void FlashSaleHandler::OnDestroy() {
    AdManager::DeregisterPendingEffect(kAdRefreshFeature);
    BaseDealsDataHandler::OnDestroy();
}

void FlashSaleHandler::OnAdRefreshWatched() {
    if (AdController* ads = AdController::Instance()) ads->OnAdWatched(AdLocation::FlashSale);
    OnRefreshPaid();
    DealAnalyticsHandler::FlashSaleResetAdSuccess(DataManager::ExperienceLevel());
}

std::vector<LocalDealsData::SetSize> FlashSaleHandler::SetSizes() const {
    std::vector<LocalDealsData::SetSize> sizes;
    for (const FlashSaleDealsDataSO& set : flashSaleDataSO.flashSaleDealsDatas)
        sizes.emplace_back(set.setId, static_cast<int>(set.flashSaleDealInfos.size()));
    return sizes;
}

DealInfo FlashSaleHandler::DealOf(size_t set) const {
    const FlashSaleDealsDataSO& data = flashSaleDataSO.flashSaleDealsDatas[set];
    const LocalDealsDetails* entry = localData.Find(data.setId);
    int index = entry != nullptr ? entry->index : 0;
    if (index < 0 || index >= static_cast<int>(data.flashSaleDealInfos.size())) index = 0;
    DealInfo deal = data.GetDealInfo(index);
    deal.setId = data.setId;
    return deal;
}

void FlashSaleHandler::Rotate() {
    LocalDealsData saved;
    if (LocalDealsData::TryRead(kScheduleKey, saved)) localData = saved;
    localData.Rotate(SetSizes());
    localData.Save(kScheduleKey);
}

void FlashSaleHandler::SetNextTime() {
    localData.SetNextDealTime(NextPeriodEnd(CustomTime::Now(), intervalTimeInHours));
    localData.Save(kScheduleKey);
}

void FlashSaleHandler::Fill() {
    currentDealsInfo.clear();
    std::vector<LocalDealPlayerData> stocks;
    const std::vector<LocalDealPlayerData> previous =
        playerData.dealPlayerDatas.value_or(std::vector<LocalDealPlayerData>{});
    for (size_t i = 0; i < static_cast<size_t>(flashSaleDataSO.totalDeals); ++i) {
        DealInfo deal = DealOf(i);
        LocalDealPlayerData record{deal.dealId, deal.stock};
        for (const LocalDealPlayerData& old : previous)
            if (old.dealId == deal.dealId) {
                record = old;
                break;
            }
        currentDealsInfo.push_back(std::move(deal));
        stocks.push_back(record);
    }
    playerData.dealPlayerDatas = std::move(stocks);
    SavePlayerData();
}

void FlashSaleHandler::RefreshData() {
    std::vector<LocalDealPlayerData> stocks;
    for (const DealInfo& deal : currentDealsInfo)
        stocks.push_back({deal.dealId, deal.stock});
    playerData.dealPlayerDatas = std::move(stocks);
    SavePlayerData();
}

void FlashSaleHandler::SaveData() {
    SavePlayerData();
}

void FlashSaleHandler::SavePlayerData() {
    playerData.todayRefreshCount = 0;
    playerData.oldSelectedDeal.clear();
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveFlashSalePlayerData(playerData);
}

int FlashSaleHandler::ReduceStock(const std::string& dealId) {
    const int at = playerData.FindDeal(dealId);
    if (at < 0) return 0;
    const int left = --(*playerData.dealPlayerDatas)[static_cast<size_t>(at)].availableStock;
    SavePlayerData();
    return left;
}

bool FlashSaleHandler::TakeStockOf(const std::string& dealId) {
    const int at = playerData.FindDeal(dealId);
    if (at < 0 || (*playerData.dealPlayerDatas)[static_cast<size_t>(at)].availableStock <= 0) return false;
    ReduceStock(dealId);
    return true;
}

RewardData FlashSaleHandler::GetCurrentRefreshReward() const {
    if (rewardsData.empty()) return {};
    const int count = std::clamp(refreshCounter.Value(), 0, static_cast<int>(rewardsData.size()) - 1);
    return rewardsData[static_cast<size_t>(count)];
}

void FlashSaleHandler::Redraw() {
    if (FlashSalePanel* panel = Panel()) panel->ResetView(currentDealsInfo, *playerData.dealPlayerDatas);
}

void FlashSaleHandler::OnPeriodEnd() {
    playerData.totalCardChanged = 0;
    Rotate();
    SetNextTime();
    refreshCounter.SetValue(0);
    Fill();
    Redraw();
    StartPanelTimer(CustomTime::Now().AddHours(intervalTimeInHours));
    RefreshData();
    ShowChangeButtons();
    DealAnalyticsHandler::FlashSaleReset(DataManager::ExperienceLevel());
}

void FlashSaleHandler::OnRefreshPaid() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    Rotate();
    const int last = static_cast<int>(rewardsData.size()) - 1;
    if (refreshCounter.Value() < last) refreshCounter.SetValue(refreshCounter.Value() + 1);
    Fill();
    Redraw();
    if (FlashSalePanel* panel = Panel()) {
        panel->ShuffleCards();
        panel->SetRefreshButtons();
    }
}

void FlashSaleHandler::ChangeCard(const std::string& setId) {
    size_t set = 0;
    while (set < flashSaleDataSO.flashSaleDealsDatas.size() &&
           flashSaleDataSO.flashSaleDealsDatas[set].setId != setId)
        ++set;
    if (set == flashSaleDataSO.flashSaleDealsDatas.size()) return;
    localData.Rotate(
        {{setId, static_cast<int>(flashSaleDataSO.flashSaleDealsDatas[set].flashSaleDealInfos.size())}});
    const DealInfo next = DealOf(set);
    for (size_t i = 0; i < currentDealsInfo.size(); ++i) {
        if (currentDealsInfo[i].setId != setId) continue;
        currentDealsInfo[i] = next;
        (*playerData.dealPlayerDatas)[i] = {next.dealId, next.stock};
    }
    localData.Save(kScheduleKey);
    playerData.totalCardChanged += 1;
    SavePlayerData();
    Redraw();
    ShowChangeButtons();
}

void FlashSaleHandler::ShowChangeButtons() {
    for (const engine::Weak<ChangeShopCard>& weak : changeCardButtonObjectList)
        if (ChangeShopCard* change = weak.Get()) change->gameObject().SetActive(CanChangeCards());
}

void FlashSaleHandler::StartPanelTimer(engine::DateTime end) {
    if (FlashSalePanel* panel = Panel())
        panel->StartTimer(end, [weak = engine::Weak<FlashSaleHandler>(this)] {
            if (FlashSaleHandler* self = weak.Get()) self->OnPeriodEnd();
        });
}

FlashSalePanel* FlashSaleHandler::Panel() {
    ShopView* shop = GameplayUIManager::TryGetView<ShopView>();
    return shop != nullptr ? shop->flashSalePanel.Get() : nullptr;
}

}  // namespace game
