/*
 * Hands out and swaps the current event analytics service; the instance lives in InstalledService,
 * which falls back to a new LocalEventAnalyticsService when the slot is empty.
 */
#include "engine/services/EventAnalyticsService.h"

#include "engine/services/InstalledService.h"
#include "engine/services/LocalEventAnalyticsService.h"

namespace engine {

EventAnalyticsService& EventAnalyticsService::Current() {
    return InstalledService<EventAnalyticsService, LocalEventAnalyticsService>::Current();
}

void EventAnalyticsService::Use(std::shared_ptr<EventAnalyticsService> service) {
    InstalledService<EventAnalyticsService, LocalEventAnalyticsService>::Use(std::move(service));
}

}  // namespace engine
