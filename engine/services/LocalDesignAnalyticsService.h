#pragma once
#include <string>

#include "engine/services/DesignAnalyticsService.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

/// The second analytics service kept on this device: every design event
/// after Initialize is appended to analytics-design.jsonl in the data folder
/// as {"designEvent": id}.
class LocalDesignAnalyticsService final : public DesignAnalyticsService {
public:
    static constexpr const char* kFileName = "analytics-design.jsonl";

    void Initialize() override { initialized_ = true; }
    void AddDesignEvent(const std::string& eventId) override;

private:
    JsonLinesFile file_{kFileName};
    bool initialized_ = false;
};

}  // namespace engine
