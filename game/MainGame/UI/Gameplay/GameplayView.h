#pragma once
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The board screen: the background behind the board, the back button that
/// leaves for the story home; the places of the board's widgets are added
/// under it by GameplayLayoutHandler. The
/// back button is off from the board entry until WaitAndEnableBackButton's
/// delay has passed, and pulses while the coins held pay the current story
/// task. The back key and the back button leave the board once, however
/// often they are pressed. A view of CoreUIManager and a back-stack entry,
/// made with the board; dies with it.
class GameplayView final : public BaseView, public IStackElement {
public:
    static constexpr float kBackButtonDelaySeconds = 2.0f;  // game time

    engine::Weak<engine::Button> backButton;                  // the back-to-story button; set by the template
    engine::Weak<engine::GraphicRaycaster> graphicRaycaster;  // the board canvas's input; may be empty
    engine::Weak<engine::RectTransform> _backgroundRect;      // may be empty; placed by the screen height
    engine::Weak<engine::Behaviour> _backButtonAnimator;      // the back button's pulse; may be empty
    engine::Weak<engine::GameObject> _effect;                 // the glow behind the back button; may be empty

    void ShowView() override;
    void HideView(std::function<void()> onHideComplete = {}) override;

    /// The coin counter's listener: the back button pulses exactly when the coins pay the story task.
    void OnCoinValueChange(int coins);
    void SetBackButtonAnimation(bool on);
    /// Switches the screen's input and the back button together. Off, the
    /// button stays in sight but takes no press (an order being served must
    /// not make it blink out).
    void ToggleBackButton(bool on);
    /// Switches the back button on kBackButtonDelaySeconds from now; one pending wait at a time.
    void WaitAndEnableBackButton();
    void OnBackClick() override;                     // the back key: leaves without the task view
    bool IsPopup() const override { return false; }  // the board screen itself
    void OnMetaVisitClick();                         // the back button: leaves with the task view
    void OnShopButtonClicked();

    bool IsBackButtonOn() const;
    bool IsBackButtonAnimating() const;
    bool IsLeaving() const { return _isHideViewStart; }

    /// The background's vertical anchored position for a screen of that many pixels.
    static float CalculatePositionY(float height);

    /// Builds the screen, inactive, filling the canvas object: the background
    /// (Background) and the back button (BackButton). The widget places are
    /// GameplayLayoutHandler's.
    static GameplayView& Template(engine::GameObject& canvas);

private:
    void StartMetaGameplay(bool showTaskView);
    void PlaceBackground();
    engine::Routine EnableLater();

    std::optional<engine::RoutineHandle> _waitRoutine;  // cleared when it ends
    bool _isHideViewStart = false;                      // never cleared: the screen dies with the board
    bool backLocked_ = false;                           // ToggleBackButton(false) until switched on again
};

}  // namespace game
