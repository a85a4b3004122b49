/*
 * Shows a titled list of lines and hides the gameplay top bar while it is open. The close button
 * plays the out state and hides the view after a delay, with closing_ marking that wait. The back
 * key skips both animation and delay. Both ways out bring the top bar back.
 */
#include "game/MainGame/UI/Popups/EventInfoPopup.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void EventInfoPopup::ShowView() {
    closing_ = false;
    TopBar::ShowGameplayTopBar(false);
    BaseView::ShowView();
}

void EventInfoPopup::OnCloseButtonClicked() {
    // Drops clicks during the closing wait or on a hidden view, so one closing starts a single
    // HideLater.
    if (closing_ || !IsActive()) return;
    closing_ = true;
    if (engine::Animator* panel = animator.Get()) panel->Play(outAnimationName);
    TopBar::ShowGameplayTopBar(true);
    StartCoroutine(HideLater());
}

engine::Routine EventInfoPopup::HideLater() {
    // The view stays active for this time so that the out state can be seen before it is hidden.
    co_await engine::WaitSeconds(kCloseSeconds);
    closing_ = false;
    HideView();
}

void EventInfoPopup::OnBackClick() {
    closing_ = false;
    HideView();
    TopBar::ShowGameplayTopBar(true);
}

EventInfoPopup& EventInfoPopup::Template(engine::GameObject& canvas, const std::string& name,
                                         const std::string& title, const std::vector<std::string>& lines) {
    engine::GameObject& root = PopupBuilder::Root(name, canvas);
    EventInfoPopup& view = root.AddComponent<EventInfoPopup>();
    PopupBuilder::Animate(root, view);
    engine::Weak<EventInfoPopup> weak(&view);
    // Three lines give 392, so the edges lie at 196 and -196: the title sits at 146, the lines at
    // 76, 12 and -52, and the button at -146.
    const float height = 200.0f + 64.0f * static_cast<float>(lines.size());
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, height});
    PopupBuilder::Label(panel, "Title", title, {0.0f, height / 2.0f - 50.0f}, {380.0f, 56.0f}, 34.0f).bold =
        true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Text& line = PopupBuilder::Label(
            panel, "Line" + std::to_string(i + 1), lines[i],
            {0.0f, height / 2.0f - 120.0f - 64.0f * static_cast<float>(i)}, {400.0f, 60.0f}, 22.0f);
        line.raycastTarget = false;
    }
    PopupBuilder::LabelledButton(panel, "CloseButton", "Got it", {0.0f, -height / 2.0f + 50.0f},
                                 {200.0f, 64.0f}, PopupBuilder::kButtonColour, [weak] {
                                     if (EventInfoPopup* target = weak.Get()) target->OnCloseButtonClicked();
                                 });
    return view;
}

}  // namespace game
