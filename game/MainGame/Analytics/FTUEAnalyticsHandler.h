#pragma once
#include <string>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The first-time-user markers: loading and transition steps, tutorial steps,
/// the first orders served and the first story interactions. Each is its
/// text as a plain event and as a design id.
/// One per run, on the analytics
/// object of the start-up scene; the helpers are static and work without it.
class FTUEAnalyticsHandler final : public Manager<FTUEAnalyticsHandler> {
public:
    static void FTUEEvent(const std::string& eventData);
    /// "Order served_{count}" while count is at most 10, or at most 100 and a multiple of 10
    static void OrderServed(int count);
    static void UsernameEntered();
    static void NotEnoughCoinViewInteracted();
    static void GameOpen();
};

}  // namespace game
