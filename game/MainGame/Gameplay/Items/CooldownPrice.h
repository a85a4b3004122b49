#pragma once

namespace game {

/// The two rules every timed board item prices its wait with: what skipping
/// the rest of a cooldown costs, and how much one watched ad takes off.
/// Shared by the energy source, the special and the timer-special items and
/// the sources to come, so the rules live in one place. Stateless.
class CooldownPrice final {
public:
    /// How an item applies the ad's share of its cooldown.
    enum class AdCutKind {
        Exact,         // seconds with a fraction (the energy source)
        WholeSeconds,  // cut toward zero (special and timer-special items)
    };

    /// The price of skipping with secondsLeft (truncated) of a cooldown of
    /// stepSeconds whose full price is fullCost: 1 up to a minute left, else
    /// the full price scaled by the time left rounded up to a whole minute
    /// (at most the whole step), cut toward zero.
    static int SkipCost(int secondsLeft, int stepSeconds, int fullCost);
    /// The static and breakable sources' price: free up to a minute left,
    /// else the full price scaled by the time left rounded up to a whole
    /// minute, cut toward zero. Not capped at the step, so a step that is no
    /// whole number of minutes can cost a little more than fullCost.
    static int FreeLastMinuteSkipCost(int secondsLeft, int stepSeconds, int fullCost);
    /// Seconds one ad takes off a cooldown of stepSeconds.
    static float AdCut(int stepSeconds, int percent, AdCutKind kind);
};

}  // namespace game
