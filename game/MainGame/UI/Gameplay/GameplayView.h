#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The board screen: for now its back button, which leaves the board for the
/// story home with the task view asked for. The button is off from the board
/// entry until WaitAndEnableBackButton's delay has passed, and one press
/// leaves once. A view of CoreUIManager, made with the board; dies with it.
class GameplayView final : public BaseView {
public:
    static constexpr float kBackButtonDelaySeconds = 2.0f;  // game time

    engine::Weak<engine::Button> backButton;  // set by the board's builder

    /// Switches the back button on kBackButtonDelaySeconds from now; one pending wait at a time.
    void WaitAndEnableBackButton();
    void ToggleBackButton(bool on);
    /// Leaves the board for the home with the task view; further presses
    /// before the board is gone do nothing.
    void OnMetaVisitClick();
    bool IsBackButtonOn() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine EnableLater();

    engine::RoutineHandle enableRoutine_;
    engine::Subscription backClick_;
    bool leaving_ = false;
};

}  // namespace game
