#pragma once
#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Nudge/NudgeHand.h"

namespace game {

/// Watches for a player who sits on the board without touching the screen
/// and points the hint hand at something useful: a bubble holding what an
/// order misses, a gift waiting, the skip button of a recharging source, or
/// a source to tap twice. Any touch hides the hand; the timing starts again
/// when the finger lifts. Other parts show one-off hints through
/// ActivateNudge. Never shows while the tutorial hand does. One in the
/// start-up scene for the run, tuned from content/Nudge/NudgeHandler.json.
class NudgeHandler final : public Manager<NudgeHandler> {
public:
    static constexpr const char* kContentFile = "Nudge/NudgeHandler";
    static constexpr int kDrawnUnderCanvasOrder =
        30;  // canvases from this order up (the wallet strip) cover the hand

    int maxLevel = 8;           // highest experience level with idle hints other than bubbles
    int maxLevelForBubble = 6;  // highest experience level with bubble hints
    bool canNudgeStart = true;  // the idle watch's master switch
    engine::Weak<NudgeHand> nudgeHand;
    float _wait = 5.0f;  // seconds between two hint attempts
    engine::RoutineHandle _nudgeDetectionRoutine;
    engine::RoutineHandle _touchDetectionRoutine;

    /// The handler with its hand under a new object of the scene, tuned from the content.
    static NudgeHandler& Build(engine::Scene& scene, const engine::ContentFolder& folder);
    /// Reads the tuning; throws engine::ContentError naming the asset and the field.
    static void Configure(const engine::ContentFile& file, NudgeHandler& handler);

    /// Nothing while the tutorial hand or this hand shows; else the hand taps
    /// the target and the idle watch runs (with the touch watch unless forced).
    void ActivateNudge(engine::GameObject& target, bool doubleTapEnable, bool isForced);
    void DeactivateNudge();
    void DeactivateNudgeForceFully();
    void StartDetectionRoutine();
    void StartNudgeDetection();
    void StopDetectionRoutine();
    void SetNudgeSorting(int order, const std::string& layer);

    /// Picks the target of an idle hint and shows it; nothing when none fits.
    void TryStartNudge();
    bool HandShown() const;

protected:
    void Update() override;

private:
    engine::Routine NudgeDetection();
    engine::Routine TouchDetection();
    void StopWatches();
    static bool Touching();

    // A one-off hint asked for under a popup, given once the popup queue has emptied.
    engine::Weak<engine::GameObject> waitingTarget_;
    bool waitingDoubleTap_ = false;
    bool waitingForced_ = false;
};

}  // namespace game
