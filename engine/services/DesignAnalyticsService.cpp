/*
 * Fetches and replaces the current design analytics service through InstalledService, which holds
 * the single instance and makes a LocalDesignAnalyticsService when none is in place.
 */
#include "engine/services/DesignAnalyticsService.h"

#include "engine/services/InstalledService.h"
#include "engine/services/LocalDesignAnalyticsService.h"

namespace engine {

DesignAnalyticsService& DesignAnalyticsService::Current() {
    return InstalledService<DesignAnalyticsService, LocalDesignAnalyticsService>::Current();
}

void DesignAnalyticsService::Use(std::shared_ptr<DesignAnalyticsService> service) {
    InstalledService<DesignAnalyticsService, LocalDesignAnalyticsService>::Use(std::move(service));
}

}  // namespace engine
