#include "game/MainGame/Shop/DailyDealsHandler.h"

#include "game/MainGame/TimerUtility/CustomTime.h"

namespace game {

engine::TimeSpan DailyDealsHandler::GetRemainingRefreshTime() const {
    const engine::DateTime now = CustomTime::Now();
    return now.Date().AddDays(1) - now;
}

}  // namespace game
