/*
 * Runs the daily deals: picks the deal each set shows, keeps the stock left, and moves the sets on
 * when the day ends. Init restores the saved schedule and stocks, rotates if due, and hands the
 * result to the panel with a stock callback. While the game runs, the panel's countdown calls
 * OnTimerEnd, which rotates, restarts the countdown and refills the stocks. currentDealsInfo and
 * dealPlayerDataArr are parallel lists in the order of dailyDealsDataSos, and the panel relies on
 * that.
 */
#include "game/MainGame/Shop/DailyDealsHandler.h"

#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/Shop/DailyDealPanel.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

namespace {

// An empty set throws std::out_of_range here, because even the fallback reads position 0.
const DealInfo& DealAt(const DailyDealsDataSO& set, int index) {
    // A set shortened by the content since the last rotation shows its first deal.
    if (index < 0 || index >= static_cast<int>(set.dailyDealInfos.size())) return set.GetDealInfo(0);
    return set.GetDealInfo(index);
}

}  // namespace

void DailyDealsHandler::Init() {
    std::vector<LocalDealsData::SetStart> sets;
    for (const DailyDealsDataSO& set : dailyDealsDataSos)
        sets.emplace_back(set.dealId, 0);
    bool created = false;
    localData = LocalDealsData::Load(kScheduleKey, sets, created, -1);

    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    dealPlayerDataArr = saves != nullptr
                            ? saves->GetDailyDealsPlayerData().value_or(std::vector<LocalDealPlayerData>{})
                            : std::vector<LocalDealPlayerData>{};
    // Rotates once however many days have passed since the saved time. Missing stock records or a
    // newly created schedule count as due too.
    if (dealPlayerDataArr.empty() || created || CustomTime::Now() > localData.NextDealTime()) {
        Rotate();
        SetNextTime();
    }
    // Must follow the rotation, since it reads the index each set now stands on.
    Fill();
    StartPanelTimer();
    if (DailyDealPanel* panel = Panel())
        panel->Init(currentDealsInfo, dealPlayerDataArr,
                    [weak = engine::Weak<DailyDealsHandler>(this)](const std::string& dealId) {
                        DailyDealsHandler* self = weak.Get();
                        return self != nullptr ? self->ReduceStock(dealId) : 0;
                    });
}

std::vector<LocalDealsData::SetSize> DailyDealsHandler::SetSizes() const {
    std::vector<LocalDealsData::SetSize> sizes;
    for (const DailyDealsDataSO& set : dailyDealsDataSos)
        sizes.emplace_back(set.dealId, static_cast<int>(set.dailyDealInfos.size()));
    return sizes;
}

void DailyDealsHandler::Rotate() {
    LocalDealsData saved;
    // The saved schedule, when it can be read, replaces the one in memory before the sets move on.
    if (LocalDealsData::TryRead(kScheduleKey, saved)) localData = saved;
    localData.Rotate(SetSizes());
    localData.Save(kScheduleKey);
}

void DailyDealsHandler::SetNextTime() {
    // Counts from the start of today, not from now: at 15:30 the next change is the coming
    // midnight, 8.5 hours away.
    localData.SetNextDealTime(CustomTime::Now().Date().AddHours(IntervalInHours));
    localData.Save(kScheduleKey);
}

// Rebuilds both lists but keeps the saved stock of a deal that is still on show: a deal authored
// with stock 3 and saved with 1 stays at 1. Records of deals no longer shown are dropped.
// RefreshData differs in that it ignores the old records and gives full stock.
void DailyDealsHandler::Fill() {
    currentDealsInfo.clear();
    std::vector<LocalDealPlayerData> stocks;
    for (const DailyDealsDataSO& set : dailyDealsDataSos) {
        const LocalDealsDetails* entry = localData.Find(set.dealId);
        const DealInfo& deal = DealAt(set, entry != nullptr ? entry->index : 0);
        currentDealsInfo.push_back(deal);
        LocalDealPlayerData record{deal.dealId, deal.stock};
        for (const LocalDealPlayerData& old : dealPlayerDataArr)
            if (old.dealId == deal.dealId) record = old;
        stocks.push_back(record);
    }
    dealPlayerDataArr = std::move(stocks);
    SaveData();
}

void DailyDealsHandler::RefreshData() {
    currentDealsInfo.clear();
    dealPlayerDataArr.clear();
    for (const DailyDealsDataSO& set : dailyDealsDataSos) {
        const LocalDealsDetails* entry = localData.Find(set.dealId);
        const DealInfo& deal = DealAt(set, entry != nullptr ? entry->index : 0);
        currentDealsInfo.push_back(deal);
        dealPlayerDataArr.push_back({deal.dealId, deal.stock});
    }
    SaveData();
}

void DailyDealsHandler::SaveData() {
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SetDailyDealsPlayerData(dealPlayerDataArr);
}

int DailyDealsHandler::ReduceStock(const std::string& dealId) {
    int left = 0;
    // Works on the record whatever its stock is; TakeStockOf checks for stock left before it calls
    // this.
    for (LocalDealPlayerData& record : dealPlayerDataArr)
        if (record.dealId == dealId) left = --record.availableStock;
    SaveData();
    return left;
}

bool DailyDealsHandler::TakeStockOf(const std::string& dealId) {
    for (const LocalDealPlayerData& record : dealPlayerDataArr) {
        if (record.dealId != dealId || record.availableStock <= 0) continue;
        // Returns straight after the reduction, so a purchase is taken once even if the id appears
        // in several records.
        ReduceStock(dealId);
        return true;
    }
    return false;
}

// Worked out from the clock, not from the saved schedule: at 22:15 it gives 1 hour 45 minutes.
engine::TimeSpan DailyDealsHandler::GetRemainingRefreshTime() const {
    const engine::DateTime now = CustomTime::Now();
    return now.Date().AddDays(1) - now;
}

// The order matters: the countdown reads the time set by SetNextTime, and the panel shows the
// lists rebuilt by RefreshData.
void DailyDealsHandler::OnTimerEnd() {
    Rotate();
    SetNextTime();
    StartPanelTimer();
    RefreshData();
    if (DailyDealPanel* panel = Panel()) panel->ResetView(currentDealsInfo, dealPlayerDataArr);
}

void DailyDealsHandler::StartPanelTimer() {
    if (DailyDealPanel* panel = Panel())
        panel->StartTimer(localData.NextDealTime(), [weak = engine::Weak<DailyDealsHandler>(this)] {
            if (DailyDealsHandler* self = weak.Get()) self->OnTimerEnd();
        });
}

DailyDealPanel* DailyDealsHandler::Panel() {
    ShopView* shop = GameplayUIManager::TryGetView<ShopView>();
    return shop != nullptr ? shop->dailyDealPanel.Get() : nullptr;
}

}  // namespace game
