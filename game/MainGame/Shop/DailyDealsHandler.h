#pragma once
#include "engine/clock/TimeSpan.h"
#include "game/MainGame/Shop/BaseDealsDataHandler.h"

namespace game {

/// The shop's daily deals, which rotate at local midnight of the game clock.
/// For now it only answers when the next rotation is due (the reminders ask
/// it); the deal sets, their stocks and the panel come with the shop. One on
/// the shop handler's object, for the run.
class DailyDealsHandler final : public BaseDealsDataHandler {
public:
    static constexpr int IntervalInHours = 24;

    void Init() override {}
    void RefreshData() override {}
    void LoadData() override {}
    void SaveData() override {}

    /// The start of tomorrow on the game clock's local date, minus now.
    engine::TimeSpan GetRemainingRefreshTime() const;
};

}  // namespace game
