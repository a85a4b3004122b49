#pragma once
#include "engine/core/GameObject.h"

namespace game {

/// Fills the start-up scene's service objects with their components: the
/// analytics switch and its two sinks, the service start-up with the
/// remote-configuration fetch and the crash reporter, and the analytics
/// counters with the catalogue's handlers. Values come from the content.
/// Only the start-up scene's builder calls it.
class ServicesTemplate final {
public:
    /// The switch (content/Analytics/AnalyticsManager.json) and the two sinks' managers.
    static void BuildAnalytics(engine::GameObject& object);
    /// The service start-up over the records on recordsHolder, in their order.
    static void BuildServices(engine::GameObject& object, engine::GameObject& recordsHolder);
    /// The counters, the range tables and the catalogue's handlers; after the
    /// wallet, the internet check and the game clock in the start-up list.
    static void BuildCounters(engine::GameObject& object);
};

}  // namespace game
