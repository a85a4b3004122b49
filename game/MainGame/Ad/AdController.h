#pragma once
#include <map>

#include "game/MainGame/Ad/AdLocation.h"

namespace game {

/// The per-location caps on rewarded ads. While the caps are off (the
/// default) every location may show an ad and watching one changes nothing;
/// with the caps on, each location has a remaining count that a watched ad
/// lowers. Static, one for the process; the ads subsystem adds the time
/// windows, the saved caps record and the remote record.
class AdController final {
public:
    static inline bool IsActive = false;  // caps in force

    static bool IsAdAvailable(AdLocation location) { return !IsActive || GetRemainingAdCount(location) > 0; }
    static int GetRemainingAdCount(AdLocation location);
    static void OnAdWatched(AdLocation location);
    /// Sets a location's remaining count (tests, and the ads subsystem's caps).
    static void SetRemainingAdCount(AdLocation location, int count);

private:
    static std::map<AdLocation, int>& Remaining();
};

}  // namespace game
