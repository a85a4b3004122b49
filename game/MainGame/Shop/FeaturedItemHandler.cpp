#include "game/MainGame/Shop/FeaturedItemHandler.h"

#include "game/MainGame/Shop/FeaturedItemPanel.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void FeaturedItemHandler::Init() {
    // The schedule holds the featured set's entry only.
    LocalDealsData saved;
    bool created = !LocalDealsData::TryRead(kScheduleKey, saved) || saved.Find(dealSO.setId) == nullptr;
    if (created) {
        localData = LocalDealsData{};
        localData.SetNextDealTime(CustomTime::Now());
        localData.dealsList = {{dealSO.setId, -1}};
    } else {
        localData.nextDealTime = saved.nextDealTime;
        localData.dealsList = {*saved.Find(dealSO.setId)};
    }
    localData.Save(kScheduleKey);

    const std::optional<LocalDealPlayerData> stock = stockRecord.Value();
    if (stock && !created && !(CustomTime::Now() > localData.NextDealTime())) {
        dealPlayerDatas = *stock;
        if (dealPlayerDatas.availableStock <= 0) MoveOn();
    } else {
        dealPlayerDatas = LocalDealPlayerData{};
        MoveOn();
        localData.SetNextDealTime(CustomTime::Now().Date().AddHours(dealSO.intervalHours));
        localData.Save(kScheduleKey);
    }
    Fill();
    StartTimer(localData.NextDealTime());
    if (FeaturedItemPanel* panel = Panel())
        panel->Init(currentDealsInfo, dealPlayerDatas, dealSO,
                    [weak = engine::Weak<FeaturedItemHandler>(this)](const std::string& dealId) {
                        FeaturedItemHandler* self = weak.Get();
                        return self != nullptr ? self->ReduceStock(dealId) : 0;
                    });
}

void FeaturedItemHandler::MoveOn() {
    LocalDealsDetails& entry = localData.dealsList.front();
    entry.index += 1;
    if (entry.index > static_cast<int>(dealSO.dealInfos.size()) - 1) entry.index = 0;
    localData.Save(kScheduleKey);
}

void FeaturedItemHandler::Fill() {
    const DealInfo* deal = dealSO.GetDealInfo(localData.dealsList.front().index);
    if (deal == nullptr) deal = dealSO.GetDealInfo(0);
    if (deal == nullptr) return;
    currentDealsInfo = *deal;
    if (dealPlayerDatas.dealId == deal->dealId) return;
    dealPlayerDatas = {deal->dealId, deal->stock};
    SaveData();
}

int FeaturedItemHandler::ReduceStock(const std::string& dealId) {
    int left = 0;
    if (dealPlayerDatas.dealId == dealId) left = --dealPlayerDatas.availableStock;
    SaveData();
    return left;
}

void FeaturedItemHandler::OnTimerEnd() {
    StartTimer(CustomTime::Now().AddHours(dealSO.intervalHours));
    Fill();
    if (FeaturedItemPanel* panel = Panel()) panel->SetView(currentDealsInfo, dealPlayerDatas, dealSO);
}

void FeaturedItemHandler::StartTimer(engine::DateTime end) {
    if (FeaturedItemPanel* panel = Panel())
        if (RemainingTimerClock* clock = panel->remainingTimer.Get())
            clock->StartTimer(end, [weak = engine::Weak<FeaturedItemHandler>(this)] {
                if (FeaturedItemHandler* self = weak.Get()) self->OnTimerEnd();
            });
}

FeaturedItemPanel* FeaturedItemHandler::Panel() {
    ShopView* shop = GameplayUIManager::TryGetView<ShopView>();
    return shop != nullptr ? shop->featuredItemPanel.Get() : nullptr;
}

}  // namespace game
