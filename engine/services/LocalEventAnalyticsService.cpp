/*
 * Turns each event into one JSON line stamped with the user id, properties and session timeout
 * held at that moment, so later changes leave written lines alone. Both LogEvent forms end in
 * Write, the one place that checks whether collection is on.
 */
#include "engine/services/LocalEventAnalyticsService.h"

#include <utility>

namespace engine {

void LocalEventAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    // Kept even while collection is off, so events logged after it is turned on carry the
    // property.
    userProperties_[name] = value;
}

void LocalEventAnalyticsService::LogEvent(const std::string& name) {
    Write({{"event", name}});
}

void LocalEventAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    json::Value values = json::Value::object();
    for (const auto& [key, value] : parameters)
        values[key] = value;
    Write({{"event", name}, {"parameters", std::move(values)}});
}

void LocalEventAnalyticsService::Write(json::Value line) {
    if (!enabled_) return;
    line["userId"] = userId_;
    line["userProperties"] = userProperties_;
    line["sessionTimeoutSeconds"] = sessionTimeoutSeconds_;
    file_.Append(line);
}

}  // namespace engine
