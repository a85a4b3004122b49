#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Items/RestClock.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Tutorial/TutorialType.h"
#include "game/MainGame/UI/Timer.h"

namespace game {

class BaseItem;

/// A chest's unlock countdown, the one the special and the timer-special
/// chests share: started at a moment the chest saves in its record, counted
/// down once a second on the chest's own object with the ring's fill and the
/// skip price on the bar renewed at whole minutes, and read back from the
/// saved moment after a reload, a stay in storage or the background. The
/// chest decides when it starts and what its end opens. A member of its
/// chest, bound to the chest's definition by Init or LoadItem.
class UnlockCountdown final {
public:
    /// What Resume found in the saved moment.
    enum class State {
        Locked,    // never started (the moment is 0)
        Counting,  // time left, and the count runs
        Hidden,    // time left, but the chest is inactive: nothing counts until it shows again
        Over,      // the time is up
    };

    /// The ring and its clock every chest's template carries, on root.
    static Timer& AddRing(engine::GameObject& root, int order);
    /// A chest's tutorial, started by the chest (its routine) a frame after
    /// its set-up: the bar's tutorial free action unlocks the chest, then the
    /// tutorial is asked for. A tutorial not pending leaves the bar alone.
    static engine::Routine StartTutorialNextFrame(TutorialType type, std::function<void()> freeAction);
    /// Ends the chest's tutorial while it runs.
    static void StopTutorial(TutorialType type);

    void Bind(int lengthSeconds, const RewardData& fullPrice, engine::Weak<Timer> ring);
    int Left() const { return static_cast<int>(clock_.Left()); }
    bool Running() const { return running_; }
    /// The price of skipping what is left, in the full price's currency.
    RewardData SkipCost() const;

    /// Counts seconds down on chest from now; onEnd once they are out, a frame
    /// later. A running count only takes the new seconds. False when the
    /// chest is inactive, and nothing counts.
    bool Start(BaseItem& chest, int seconds, std::function<void()> onEnd);
    /// The count from the saved startMoment: hidden clock, then as State says.
    State Resume(BaseItem& chest, double startMoment, std::function<void()> onEnd);
    /// Stops and forgets the count.
    void Stop();
    /// Forgets the count without stopping it: for the count's own end.
    void Forget() { running_ = false; }
    /// Unlocks now: the saved moment moves back by the whole length, so a reload finds it open.
    void Open(double& startMoment);
    /// A watched ad's share off the time left and off the saved moment alike.
    void CutByAd(double& startMoment, int percent);
    void ShowClock(bool shown);

private:
    void Step(BaseItem& chest);
    float Fill() const;

    int length_ = 0;  // seconds
    RewardData fullPrice_;
    engine::Weak<Timer> ring_;
    RestClock clock_;  // whole seconds left
    bool running_ = false;
};

}  // namespace game
