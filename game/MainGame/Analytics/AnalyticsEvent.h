#pragma once
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/services/EventAnalyticsService.h"

namespace game {

/// One catalogue event on its way out through AnalyticsManager: the named
/// event with its text parameters in the order they were added, then its
/// design id (by default the name followed by ":" and each value in order).
/// Made, filled and sent inside one helper call.
class AnalyticsEvent final {
public:
    explicit AnalyticsEvent(std::string name) : name_(std::move(name)) {}

    AnalyticsEvent& Add(const char* key, const std::string& value);
    AnalyticsEvent& Add(const char* key, int value) { return Add(key, std::to_string(value)); }
    AnalyticsEvent& Empty();  // send an empty parameter list rather than none

    void Send() const;                                        // the named event and the default id
    void Send(const std::string& designId) const;             // the named event and the given id
    void Send(std::initializer_list<std::string> ids) const;  // the named event, then each id in order

    /// An event only the second service hears.
    static void DesignOnly(const std::string& designId);
    /// name, then ":" and each value: Join("A", {"1", "b"}) is "A:1:b".
    static std::string Join(std::string name, std::initializer_list<std::string> values);

private:
    std::string name_;
    std::optional<engine::AnalyticsParameters> parameters_;  // none until the first Add or Empty
    std::string defaultId_ = name_;
};

}  // namespace game
