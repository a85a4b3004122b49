#pragma once
#include <functional>

#include "engine/core/Routine.h"

namespace game {

/// Opens an offer's popup by itself once the home is up and its transition
/// has gone. The offers decide at the game manager's start, before the home
/// shows, and the home's arrival closes every popup of the back stack: a
/// popup opened then would be closed before the player saw it. The wait runs
/// on the shared CoroutineRunner; open reaches its view through a Weak.
class OfferPopupOpener final {
public:
    static void OpenWhenHomeIsUp(std::function<void()> open);
    static bool IsHomeUp();

private:
    static engine::Routine WaitForHome(std::function<void()> open);
};

}  // namespace game
