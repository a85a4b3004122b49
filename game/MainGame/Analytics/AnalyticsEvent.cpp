/*
 * Builds an event's parameter list and its default design id side by side as values are added,
 * then hands both to AnalyticsManager, which picks the services or the log.
 */
#include "game/MainGame/Analytics/AnalyticsEvent.h"

#include "game/MainGame/Analytics/AnalyticsManager.h"

namespace game {

AnalyticsEvent& AnalyticsEvent::Add(const char* key, const std::string& value) {
    Empty();
    parameters_->emplace_back(key, value);
    defaultId_ += ":" + value;
    return *this;
}

// Creates the list only when there is none, so Add can call this every time without losing earlier
// values.
AnalyticsEvent& AnalyticsEvent::Empty() {
    if (!parameters_.has_value()) parameters_.emplace();
    return *this;
}

void AnalyticsEvent::Send() const {
    Send(defaultId_);
}

void AnalyticsEvent::Send(const std::string& designId) const {
    AnalyticsManager::LogNamedEvent(name_, parameters_);
    AnalyticsManager::LogDesignAnalyticsEvent(designId);
}

// The default id is not sent here, and an empty list sends the named event alone.
void AnalyticsEvent::Send(std::initializer_list<std::string> ids) const {
    AnalyticsManager::LogNamedEvent(name_, parameters_);
    for (const std::string& id : ids)
        AnalyticsManager::LogDesignAnalyticsEvent(id);
}

void AnalyticsEvent::DesignOnly(const std::string& designId) {
    AnalyticsManager::LogDesignAnalyticsEvent(designId);
}

std::string AnalyticsEvent::Join(std::string name, std::initializer_list<std::string> values) {
    for (const std::string& value : values)
        name += ":" + value;
    return name;
}

}  // namespace game
