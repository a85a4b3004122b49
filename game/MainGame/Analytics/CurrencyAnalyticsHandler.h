#pragma once
#include <string>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The spend events of gems and notes.
/// One per run, on the analytics
/// object of the start-up scene; the helpers are static and work without it.
class CurrencyAnalyticsHandler final : public Manager<CurrencyAnalyticsHandler> {
public:
    /// location: a CommonAnalyticsConstants::Location name
    static void GemSpent(const std::string& location, int levelNo);
    /// item: the chosen look's asset id
    static void NoteSpent(int taskIndex, const std::string& item);
};

}  // namespace game
