#include "game/MainGame/UI/Loading/TransitionView.h"

#include <utility>

#include "engine/core/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "game/MainGame/UI/Loading/ScreenFadeAnimation.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void TransitionView::SetView(bool canAutoClose, std::function<void()> onTransitionComplete) {
    std::function<void()> step = CompletionStep(canAutoClose, std::move(onTransitionComplete));
    switch (CurrentState()) {
        case State::Shown:
            step();
            return;
        case State::Opening:
            // Running it now would uncover a switch the screen does not hide yet.
            RegisterOnShowComplete(std::move(step));
            return;
        case State::Closing:
            // The end of the closing drops show callbacks: open again once it is closed.
            RegisterOnHideComplete(
                [weak = engine::Weak<TransitionView>(this), step = std::move(step)]() mutable {
                    if (TransitionView* view = weak.Get()) {
                        view->RegisterOnShowComplete(std::move(step));
                        view->ShowView();
                    }
                });
            return;
        case State::Hidden:
            RegisterOnShowComplete(std::move(step));
            ShowView();
            return;
    }
}

std::function<void()> TransitionView::CompletionStep(bool canAutoClose,
                                                     std::function<void()> onTransitionComplete) {
    return [weak = engine::Weak<TransitionView>(this), canAutoClose,
            complete = std::move(onTransitionComplete)] {
        if (complete) complete();
        if (!canAutoClose) return;
        if (TransitionView* view = weak.Get()) view->HideView();
    };
}

void TransitionView::ShowView() {
    state_ = State::Opening;
    // First in line, so the completions it runs already see the screen shown.
    onShowComplete.insert(onShowComplete.begin(), [weak = engine::Weak<TransitionView>(this)] {
        if (TransitionView* view = weak.Get()) view->state_ = State::Shown;
    });
    BaseView::ShowView();
}

void TransitionView::HideView(std::function<void()> onHidden) {
    state_ = State::Closing;
    onHideComplete.insert(onHideComplete.begin(), [weak = engine::Weak<TransitionView>(this)] {
        if (TransitionView* view = weak.Get()) view->state_ = State::Hidden;
    });
    BaseView::HideView(std::move(onHidden));
}

TransitionView& TransitionView::Template(engine::GameObject& canvas) {
    engine::GameObject& root =
        PopupBuilder::AnchoredPanel(canvas, "TransitionView", {0, 0}, {1, 1}, {0.16f, 0.22f, 0.2f, 1});
    TransitionView& view = root.AddComponent<TransitionView>();
    // It fades in over the screen it leaves and out over the one it opens, never a flat cut.
    ScreenFadeAnimation& fade = root.AddComponent<ScreenFadeAnimation>();
    fade.group = &root.AddComponent<engine::CanvasGroup>();
    view.popUpInOutAnimation = &fade;
    root.SetActive(false);
    return view;
}

}  // namespace game
