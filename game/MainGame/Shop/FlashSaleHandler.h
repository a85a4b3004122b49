#pragma once
#include <string>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/PersistantVariable.h"
#include "game/MainGame/DataManagement/Records/LocalFlashSalePlayerData.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Shop/BaseDealsDataHandler.h"
#include "game/MainGame/Shop/FlashSaleDataSO.h"
#include "game/MainGame/Shop/LocalDealsData.h"

namespace game {

class ChangeShopCard;
class FlashSalePanel;

/// The flash sale: a few stock cards whose deals change every period of a
/// few hours counted from local midnight. Within a period each card may be
/// swapped for its set's next deal (three free changes in all), and the
/// whole section refreshed for an ad or a price that grows with each paid
/// refresh. Schedule under "flashDealsDataKey", stocks and changes as the
/// global record "FlashSale", the refresh count under
/// "FlashDealRefreshCounter". One on the shop handler's object, for the run.
class FlashSaleHandler final : public BaseDealsDataHandler {
public:
    static constexpr const char* kScheduleKey = "flashDealsDataKey";
    static constexpr int MaxChangeLimit = 3;
    static constexpr const char* kAdRefreshFeature = "FlashSaleAdRefresh";  // kept until the ad closes

    FlashSaleDataSO flashSaleDataSO;      // set from content
    std::vector<RewardData> rewardsData;  // the price of a paid refresh, by refresh count; not empty
    std::vector<engine::Weak<ChangeShopCard>> changeCardButtonObjectList;
    std::vector<DealInfo> currentDealsInfo;
    LocalFlashSalePlayerData playerData;
    int intervalTimeInHours = 0;
    LocalDealsData localData;
    PersistantVariable<int> refreshCounter{"FlashDealRefreshCounter", 0};

    void Init() override;
    /// Every card's stock back to its authored value, saved.
    void RefreshData() override;
    void LoadData() override {}
    void SaveData() override;

    /// One purchase: the first stock record of the id loses one, saved; its
    /// new stock, or 0 (nothing saved) for none.
    int ReduceStock(const std::string& dealId);
    bool TakeStockOf(const std::string& dealId) override;
    /// The price of the next paid refresh.
    RewardData GetCurrentRefreshReward() const;
    /// The end of the period that holds now: now + (P - seconds since local midnight mod P).
    static engine::DateTime NextPeriodEnd(engine::DateTime now, int periodHours);

    /// The period ended while the game runs.
    void OnPeriodEnd();
    /// A paid refresh went through (gems or an ad).
    void OnRefreshPaid();
    /// The refresh ad was watched: counted against the flash sale's ad cap,
    /// then the refresh. At the ad's close, or at the next start when the
    /// game ended before it.
    void OnAdRefreshWatched();
    /// A free change of the card showing a deal of the set.
    void ChangeCard(const std::string& setId);
    bool CanChangeCards() const { return playerData.totalCardChanged < MaxChangeLimit; }

    static FlashSalePanel* Panel();

protected:
    void OnDestroy() override;

private:
    std::vector<LocalDealsData::SetSize> SetSizes() const;
    DealInfo DealOf(size_t set) const;
    void Rotate();
    void SetNextTime();
    void Fill();
    void Redraw();
    void ShowChangeButtons();
    void StartPanelTimer(engine::DateTime end);
    void SavePlayerData();
};

}  // namespace game
