#pragma once
#include <optional>
#include <string>

#include "game/MainGame/DataManagement/PersistantVariable.h"
#include "game/MainGame/DataManagement/Records/LocalDealPlayerData.h"
#include "game/MainGame/Shop/BaseDealsDataHandler.h"
#include "game/MainGame/Shop/DealSO.h"
#include "game/MainGame/Shop/LocalDealsData.h"

namespace game {

class FeaturedItemPanel;

/// The featured item: one discounted deal of the featured set on show, the
/// next one after intervalHours from local midnight (or sooner when sold
/// out), met at start-up. Schedule under "featuredItemsDataKey+3", stock
/// under "FeaturedItemHandler". One on the shop handler's object, for the run.
class FeaturedItemHandler final : public BaseDealsDataHandler {
public:
    static constexpr const char* kScheduleKey = "featuredItemsDataKey+3";

    DealSO dealSO;  // set from content
    DealInfo currentDealsInfo;
    LocalDealPlayerData dealPlayerDatas;
    PersistantVariable<std::optional<LocalDealPlayerData>> stockRecord{"FeaturedItemHandler"};
    LocalDealsData localData;

    void Init() override;
    void RefreshData() override {}
    void LoadData() override {}
    void SaveData() override { stockRecord.SetValue(dealPlayerDatas); }

    /// One purchase of the deal on show: its stock loses one; saved in any
    /// case; the new stock, or 0 for another id.
    int ReduceStock(const std::string& dealId);
    /// The countdown ended while the game runs: the same deal stays until the next start.
    void OnTimerEnd();

    static FeaturedItemPanel* Panel();

private:
    void MoveOn();
    void Fill();
    void StartTimer(engine::DateTime end);
};

}  // namespace game
