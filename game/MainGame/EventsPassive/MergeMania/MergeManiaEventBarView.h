#pragma once
#include <memory>
#include <string>

#include "engine/content/ContentFile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/MergeMania/EventGoalData.h"
#include "game/MainGame/UI/Widgets/FillBar.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// Merge Mania's bar at the head of the home's live-events column: the
/// token, the current goal's points and fill, the goal's reward and the
/// countdown to the window's end. The event moves its pending points in
/// one step at a time through UpdateView; each full goal flies its reward
/// off the bar. A tap opens the play view unless a fill runs. Held by the
/// home panel as mergeManiaEventBarView, for as long as the panel; hidden
/// until a run starts.
class MergeManiaEventBarView final : public engine::Behaviour {
public:
    /// Where the bar's parts stand: content/Events/MergeManiaEventBarView.json.
    struct Layout {
        static constexpr const char* kContentFile = "Events/MergeManiaEventBarView";
        engine::Vector2 animationStartPoint;  // the reward flight's start, from the bar's centre
        static Layout Load(const engine::ContentFile& file);
    };

    engine::Weak<engine::Image> goalImage;
    engine::Weak<engine::Image> rewardImage;
    engine::Weak<engine::GameObject> animationStartPointTransform;
    engine::Weak<engine::Text> _progressText;
    engine::Weak<engine::Text> _rewardCountText;
    engine::Weak<FillBar> _progressFillbar;
    engine::Weak<RemainingTimerClock> _remainingTimerClock;
    bool _isAnimationRunning = false;

    void SetView();  // the current goal as it stands, and the countdown
    /// One step of the chain: counts the bar to progress of goal's count
    /// (a full goal first flies its reward off the bar), then asks the event
    /// for the next step.
    void UpdateView(int progress, int pending, const EventGoalData& goal, bool playAnimation, bool full);
    void OnMergeBarClick();
    void HideView();
    void ShowView();

    /// "x" and the quantity; "InfiniteEnergy" (seconds) in whole minutes and "m".
    static std::string RewardCountText(const RewardData& reward);

    /// Builds the bar, hidden, under parent (the live-events column's content).
    static MergeManiaEventBarView& Template(engine::GameObject& parent, const Layout& layout);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MergeManiaEventBarView>(*this);
    }

protected:
    /// A fill cut short (the home hidden for the board) ends at once, so the
    /// chain never waits on a bar that is off.
    void OnDisable() override;

private:
    void SetRewardUI(const RewardData& reward);
    void OnTimerEnd();
    void OnFillDone();

    bool fillFull_ = false;  // the running fill ends a goal
};

}  // namespace game
