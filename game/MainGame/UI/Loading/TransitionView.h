#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The full-screen cover of every switch between the story side and the
/// board, and between episodes: it fades in over the screen it leaves and
/// out over the next one (ScreenFadeAnimation). SetView runs its completion once the screen covers
/// everything: at once when it is fully open, after the opening when it is opening, and after the closing and
/// a new opening when it is closing. A view of GlobalUIManager; lives as long as its object.
class TransitionView final : public BaseView {
public:
    /// Opens the screen (when needed) and runs onTransitionComplete once it is
    /// fully shown; then closes it when canAutoClose.
    void SetView(bool canAutoClose, std::function<void()> onTransitionComplete);

    void ShowView() override;
    void HideView(std::function<void()> onHidden = {}) override;

    /// Open and done opening: a SetView now completes inside the call.
    bool IsFullyShown() const { return IsActive() && state_ == State::Shown; }

    /// An inactive full-canvas cover with its fades.
    static TransitionView& Template(engine::GameObject& canvas);

private:
    enum class State { Hidden, Opening, Shown, Closing };

    std::function<void()> CompletionStep(bool canAutoClose, std::function<void()> onTransitionComplete);
    State CurrentState() const { return IsActive() ? state_ : State::Hidden; }

    State state_ = State::Hidden;
};

}  // namespace game
