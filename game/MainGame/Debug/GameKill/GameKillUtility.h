#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The tester's full reset: every preference of the store goes (all
/// progress, settings, saved records and first-run flags), then the program
/// quits, so the next start is a fresh install. What lives outside the store
/// (the store's payments, the backend credentials) stays. Stateless.
class GameKillUtility final : public engine::Behaviour {
public:
    static void KillGame();
};

}  // namespace game
