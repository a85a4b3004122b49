#pragma once

namespace game {

/// A timed item's view of a trip to the background: a pause marks it, and
/// the focus that follows answers once whether to read the wait back from
/// its saved start. The return that follows a watched ad is the ad's own:
/// it only clears the ad's mark, so the ad's cut is not read over. A member
/// of its item.
class BackgroundReturn final {
public:
    void OnPause(bool paused) {
        if (paused) fromPause_ = true;
    }
    void AdWatched() { adWatched_ = true; }
    /// True once for a focus after a pause; false on a lost focus and on the ad's own return.
    bool OnFocus(bool focused) {
        if (!focused) return false;
        if (adWatched_) {
            adWatched_ = false;
            return false;
        }
        const bool back = fromPause_;
        fromPause_ = false;
        return back;
    }

private:
    bool fromPause_ = false;  // the app went to the background since the last focus
    bool adWatched_ = false;  // an ad was watched: the next focus is its return
};

}  // namespace game
