#pragma once
#include <string>
#include <vector>

#include "engine/clock/TimeSpan.h"
#include "game/MainGame/DataManagement/Records/LocalDealPlayerData.h"
#include "game/MainGame/Shop/BaseDealsDataHandler.h"
#include "game/MainGame/Shop/DailyDealsDataSO.h"
#include "game/MainGame/Shop/LocalDealsData.h"

namespace game {

class DailyDealPanel;

/// The shop's daily deals: one card per authored set, each showing one deal
/// at a time, every set moving to its next deal at local midnight of the game
/// clock, with a purchase stock per deal. The schedule is kept under
/// "dailyDealsDataKey", the stocks as the global record "DailyDeals". One on
/// the shop handler's object, for the run.
class DailyDealsHandler final : public BaseDealsDataHandler {
public:
    static constexpr int IntervalInHours = 24;
    static constexpr const char* kScheduleKey = "dailyDealsDataKey";

    std::vector<DailyDealsDataSO> dailyDealsDataSos;     // one card per set, in order; set from content
    std::vector<DealInfo> currentDealsInfo;              // the deal on show per set
    std::vector<LocalDealPlayerData> dealPlayerDataArr;  // the stock left per deal on show
    LocalDealsData localData;

    /// Loads the schedule and the stocks, rotates when due, and fills the panel.
    void Init() override;
    /// Every deal on show back to its full stock, saved.
    void RefreshData() override;
    void LoadData() override {}
    void SaveData() override;

    /// One purchase of a deal: every stock record of the id loses one (no
    /// floor), saved; the new stock of the last of them, or 0 for none.
    int ReduceStock(const std::string& dealId);
    bool TakeStockOf(const std::string& dealId) override;
    /// The start of tomorrow on the game clock's local date, minus now.
    engine::TimeSpan GetRemainingRefreshTime() const;
    /// The countdown reached the rotation while the game runs.
    void OnTimerEnd();

    /// The shop view's daily deal panel, or none while there is no shop view.
    static DailyDealPanel* Panel();

private:
    std::vector<LocalDealsData::SetSize> SetSizes() const;
    void Rotate();
    void SetNextTime();
    void Fill();
    void StartPanelTimer();
};

}  // namespace game
