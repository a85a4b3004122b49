#pragma once
#include <string>
#include <vector>

#include "engine/services/DesignAnalyticsService.h"

namespace engine {

/// Keeps every design id the game hands the second analytics service, for
/// tests, whether or not Initialize came first (initialized tells).
class RecordingDesignAnalyticsService final : public DesignAnalyticsService {
public:
    void Initialize() override { initialized = true; }
    void AddDesignEvent(const std::string& eventId) override { ids.push_back(eventId); }

    std::vector<std::string> ids;
    bool initialized = false;
};

}  // namespace engine
