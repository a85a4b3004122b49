#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The one-second countdown of a timed board item: a source's rest between
/// stacks, a breakable source's wait, a chest's unlock. Holds the seconds
/// left and the routine that counts them down; the routine runs on the
/// item's own object, so it stops with the item and never runs while the
/// item sits in storage. The saved start moment stays in the item's record:
/// SecondsLeft reads the rest back from it after a reload, a stay in storage
/// or the background. A member of its item, living as long as the item.
class RestClock final {
public:
    /// Now as a saved moment: whole seconds since the saved moments' origin on the game clock.
    static double NowMoment();
    /// lengthSeconds less the whole seconds since startMoment; at or below 0 when the time is up.
    /// A clock set back never makes a rest longer than itself, and one far ahead never overflows.
    static int SecondsLeft(double startMoment, int lengthSeconds);

    float Left() const { return left_; }
    void SetLeft(float seconds) { left_ = seconds; }
    void Cut(float seconds) { left_ -= seconds; }  // a watched ad's share; may go below 0
    /// An ad's share (percent of lengthSeconds, whole seconds) off the time
    /// left and off the saved start alike, so a later resume keeps it. Answers the cut.
    int CutByAd(double& startMoment, int lengthSeconds, int percent);
    /// The time left of a rest of lengthSeconds that began at startMoment (0 when it is up);
    /// true while some is left.
    bool ResumeFrom(double startMoment, int lengthSeconds);
    bool Running() const { return routine_.Running(); }

    /// Counts Left() down on owner, a second at a time: onStep after each
    /// second, onEnd once nothing is left (a frame later when endOnNextFrame).
    /// Nothing starts while a count runs or the owner's object is inactive;
    /// answers whether one started. Both actions belong to the owner.
    bool Start(engine::Behaviour& owner, std::function<void()> onEnd, std::function<void()> onStep = {},
               bool endOnNextFrame = false);
    /// Stops the count where it is; from inside onEnd or onStep it ends at its return.
    void Stop() { routine_.Stop(); }

private:
    engine::Routine Count();

    float left_ = 0.0f;  // seconds; 0 when no rest runs
    engine::RoutineHandle routine_;
    std::function<void()> onEnd_, onStep_;
    bool endOnNextFrame_ = false;
};

}  // namespace game
