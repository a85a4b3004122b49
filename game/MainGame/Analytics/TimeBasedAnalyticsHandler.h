#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "game/MainGame/Analytics/AnalyticsDataHandler.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Counts the sessions and the play days in the analytics record, once per
/// start, when its object first becomes active: after TimeHandler, whose
/// day check it reads. Holds the record loaded at that start; the counters'
/// writes go through it. For now it only counts; the session and day events
/// come with the analytics services. One for the whole run.
class TimeBasedAnalyticsHandler final : public Manager<TimeBasedAnalyticsHandler> {
public:
    engine::Weak<AnalyticsDataHandler>
        analyticsDataHandler;  // set by the scene; none: the one on this object

    int PlayerDayCount() const;
    void SetPlayerDayCount(int count);  // into the loaded record, saved whole
    int PlayerSessionCount() const;
    void SetPlayerSessionCount(int count);
    /// The day start of the loaded record; "" before Init or when none is held.
    std::string GameStartTime() const;

    void Init();  // loads the record, counts this session, and the day when TimeHandler found a new one

protected:
    void Awake() override;

private:
    AnalyticsDataHandler* Data();
};

}  // namespace game
