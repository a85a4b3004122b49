#pragma once
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Shop/LocalGameOpenCountData.h"

namespace game {

/// Counts the distinct local days on which the game was started; the package
/// sale reads the count. Wakes before the shop handler starts, so the count
/// already holds today. One manager in the start-up scene for the run.
class GameOpenCountHandler final : public Manager<GameOpenCountHandler> {
public:
    static constexpr const char* kKey = "loginDayCount";

    LocalGameOpenCountData record;

    /// A start on a later local day than the last counted one adds one; the
    /// first start creates the record at 0.
    void Init();
    int TotalDaysCount() const { return record.totalDaysCount; }

protected:
    void Awake() override;  // counts, then reports its loading done
};

}  // namespace game
