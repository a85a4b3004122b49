#pragma once
#include <functional>
#include <optional>

#include "engine/core/Routine.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// When to ask the player to rate the game: every seventh experience level,
/// half a second after the level changed, until the player answered (five
/// stars or feedback; closing the popup is no answer). The answer is kept in
/// the settings record, so it holds across runs. One per run, on the
/// persistent objects; reach it through RateUsManager::Instance().
class RateUsManager final : public Manager<RateUsManager> {
public:
    static constexpr int kLevelStep = 7;         // offered at levels 7, 14, 21, ...
    static constexpr float kWaitSeconds = 0.5f;  // game time between the level change and the popup

    /// On every experience level change: at a multiple of 7, while the
    /// question is not answered and no wait is pending, waits 0.5 s and then
    /// queues the rate-us popup.
    void TryShowRateUs(int level);
    /// Opens the popup whatever the answer; popupCloseAction runs when it has closed.
    void ShowRateUsPopUpFromSettings(std::function<void()> popupCloseAction);
    /// Stops a pending wait; opens the popup while unanswered, else runs
    /// popupCloseAction at once.
    void ShowRateUsPopUp(std::function<void()> popupCloseAction);
    /// Stops a pending wait and forgets it, so a later level can start one.
    void StopWaitingCoroutine();
    void FiveStarClicked();              // marks the question answered, saved at once
    void OnRateUsInteractionComplete();  // the same, for the feedback answer

    static bool IsAnswered();  // the saved answer: rateUsClickedPrefs above 0
    bool IsWaiting() const { return _waitingCoroutine.has_value(); }

protected:
    void Awake() override;  // reports its loading done at once

private:
    engine::Routine WaitThenShow();
    static void OpenPopup(std::function<void()> popupCloseAction);
    static void MarkAnswered();

    /// The pending wait, or none. Kept until the wait ends or is stopped: a
    /// stopped wait left here would count as pending for ever and no later
    /// level would offer the popup again.
    std::optional<engine::RoutineHandle> _waitingCoroutine;
};

}  // namespace game
