/*
 * Assembles components on objects the caller supplies, reading the analytics switch and the range
 * tables from the content folder on the way. The three builders pass nothing to each other, but
 * their components meet later: ServicesManager falls back on the running EventAnalyticsManager,
 * which BuildAnalytics adds. In BuildCounters the tables and spans are filled in right after their
 * component is added, before the handlers that follow.
 */
#include "game/MainGame/Analytics/ServicesTemplate.h"

#include "engine/content/ContentFolder.h"
#include "game/MainGame/Analytics/AnalyticsCurrencyRangeFinder.h"
#include "game/MainGame/Analytics/AnalyticsDataHandler.h"
#include "game/MainGame/Analytics/AnalyticsManager.h"
#include "game/MainGame/Analytics/CrashReportManager.h"
#include "game/MainGame/Analytics/CurrencyAnalyticsHandler.h"
#include "game/MainGame/Analytics/DealAnalyticsHandler.h"
#include "game/MainGame/Analytics/DesignAnalyticsManager.h"
#include "game/MainGame/Analytics/DiscoveryAnalyticsHandler.h"
#include "game/MainGame/Analytics/EnergySystemAnalyticsHandler.h"
#include "game/MainGame/Analytics/EventAnalyticsManager.h"
#include "game/MainGame/Analytics/FTUEAnalyticsHandler.h"
#include "game/MainGame/Analytics/MiscellaneousAnalyticsHandler.h"
#include "game/MainGame/Analytics/PushNotificationManager.h"
#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"
#include "game/MainGame/Analytics/ServicesManager.h"
#include "game/MainGame/Analytics/StorageSystemAnalyticsHandler.h"
#include "game/MainGame/Analytics/TimeBasedAnalyticsHandler.h"
#include "game/MainGame/Analytics/TreasureHuntAnalyticsHandler.h"
#include "game/MainGame/RemoteConfig/ConsentConfig.h"
#include "game/MainGame/Reward/CurrencyConstants.h"

namespace game {
namespace {

constexpr const char* kAnalyticsSwitchFile = "Analytics/AnalyticsManager";

// The spans count these wallet ids, from zero.
CurrencyDataContainer CountedSpan() {
    // Built anew at each call, so the day, session and level spans each own their three amounts of
    // 0, and resetting one leaves the others alone.
    CurrencyDataContainer span;
    for (const char* id : {CurrencyConstants::ENERGY, CurrencyConstants::COIN, CurrencyConstants::GEM})
        span.currency.push_back(CurrencyData{ComponentId(id), 0});
    return span;
}

}  // namespace

void ServicesTemplate::BuildAnalytics(engine::GameObject& object) {
    AnalyticsManager& analytics = object.AddComponent<AnalyticsManager>();
    const engine::ContentFolder content = engine::ContentFolder::Default();
    // Without the file, isEnable keeps the value the component was created with.
    if (content.Exists(kAnalyticsSwitchFile))
        analytics.isEnable = content.Open(kAnalyticsSwitchFile).ReadField<bool>("isEnable");
    object.AddComponent<EventAnalyticsManager>();
    object.AddComponent<DesignAnalyticsManager>();
}

// The consent record must be on the holder before the loop gathers the records: one added later
// would be missing from both the fetch and GetConfig's lookup. The check avoids a second one when
// the holder already has it.
void ServicesTemplate::BuildServices(engine::GameObject& object, engine::GameObject& recordsHolder) {
    // The consent step reads its switch through the list.
    if (recordsHolder.GetComponent<ConsentConfig>() == nullptr) recordsHolder.AddComponent<ConsentConfig>();
    RemoteConfigServiceManager& remoteConfigs = object.AddComponent<RemoteConfigServiceManager>();
    // The list holds weak references, so it does not keep a record alive, and one destroyed later
    // is skipped.
    for (BaseConfig* config : recordsHolder.GetComponents<BaseConfig>())
        remoteConfigs.baseConfigList.emplace_back(config);
    CrashReportManager& crashes = object.AddComponent<CrashReportManager>();
    object.AddComponent<PushNotificationManager>();
    ServicesManager& services = object.AddComponent<ServicesManager>();
    // _eventAnalyticsManager is left unset here, so ServicesManager::Initialize takes the running
    // instance for it.
    services._remoteConfigServiceManager = &remoteConfigs;
    services._crashReportManager = &crashes;
}

void ServicesTemplate::BuildCounters(engine::GameObject& object) {
    // The tables first: the counters report ranges as soon as they start.
    AnalyticsCurrencyRangeFinder& ranges = object.AddComponent<AnalyticsCurrencyRangeFinder>();
    AnalyticsCurrencyRanges tables = AnalyticsCurrencyRanges::Load(
        engine::ContentFolder::Default().Open(AnalyticsCurrencyRanges::kContentFile));
    // Moved, since the loaded tables are local and not read again.
    ranges._analyticsCurrencyRanges = std::move(tables.currencyRanges);
    ranges.analyticsTimeRange = std::move(tables.timeRange);
    AnalyticsDataHandler& data = object.AddComponent<AnalyticsDataHandler>();
    data.dayAnalyticsData = CountedSpan();
    data.sessionAnalyticsData = CountedSpan();
    data.levelAnalyticsData = CountedSpan();
    // Linked to the data component made above; without the link, the handler would search its own
    // object and add a component if it found none.
    object.AddComponent<TimeBasedAnalyticsHandler>().analyticsDataHandler = &data;
    object.AddComponent<CurrencyAnalyticsHandler>();
    object.AddComponent<DealAnalyticsHandler>();
    object.AddComponent<DiscoveryAnalyticsHandler>();
    object.AddComponent<EnergySystemAnalyticsHandler>();
    object.AddComponent<FTUEAnalyticsHandler>();
    object.AddComponent<MiscellaneousAnalyticsHandler>();
    object.AddComponent<StorageSystemAnalyticsHandler>();
    object.AddComponent<TreasureHuntAnalyticsHandler>();
}

}  // namespace game
