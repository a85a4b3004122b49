#include "game/MainGame/Analytics/TimeBasedAnalyticsHandler.h"

#include "game/MainGame/TimerUtility/TimeHandler.h"

namespace game {
namespace {

constexpr const char* kDayCount = "playerDayCount";
constexpr const char* kSessionCount = "playerSessionCount";

}  // namespace

void TimeBasedAnalyticsHandler::Awake() {
    Manager::Awake();
    if (!IsRegisteredInstance()) return;
    Init();
}

void TimeBasedAnalyticsHandler::Init() {
    AnalyticsDataHandler* data = Data();
    data->LoadData();
    SetPlayerSessionCount(PlayerSessionCount() + 1);
    TimeHandler* clock = TimeHandler::Instance();
    if (clock != nullptr && clock->IsDayChanged()) SetPlayerDayCount(PlayerDayCount() + 1);
}

AnalyticsDataHandler* TimeBasedAnalyticsHandler::Data() {
    if (AnalyticsDataHandler* data = analyticsDataHandler.Get()) return data;
    AnalyticsDataHandler* data = GetComponent<AnalyticsDataHandler>();
    if (data == nullptr) data = &gameObject().AddComponent<AnalyticsDataHandler>();
    analyticsDataHandler = data;
    return data;
}

int TimeBasedAnalyticsHandler::PlayerDayCount() const {
    AnalyticsDataHandler* data = analyticsDataHandler.Get();
    return data != nullptr ? AnalyticsDataHandler::CounterOf(data->analyticsDataSaveConfig, kDayCount) : 0;
}

void TimeBasedAnalyticsHandler::SetPlayerDayCount(int count) {
    AnalyticsDataHandler* data = Data();
    AnalyticsDataHandler::SetCounter(data->analyticsDataSaveConfig, kDayCount, count);
    data->SaveData();
}

int TimeBasedAnalyticsHandler::PlayerSessionCount() const {
    AnalyticsDataHandler* data = analyticsDataHandler.Get();
    return data != nullptr ? AnalyticsDataHandler::CounterOf(data->analyticsDataSaveConfig, kSessionCount)
                           : 0;
}

void TimeBasedAnalyticsHandler::SetPlayerSessionCount(int count) {
    AnalyticsDataHandler* data = Data();
    AnalyticsDataHandler::SetCounter(data->analyticsDataSaveConfig, kSessionCount, count);
    data->SaveData();
}

std::string TimeBasedAnalyticsHandler::GameStartTime() const {
    AnalyticsDataHandler* data = analyticsDataHandler.Get();
    return data != nullptr ? AnalyticsDataHandler::GameStartTimeOf(data->analyticsDataSaveConfig) : "";
}

}  // namespace game
