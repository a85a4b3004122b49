/*
 * Asks the player to confirm leaving the game. Template builds the panel and gives both buttons a
 * weak link to the view, so a click that outlives the view does nothing. Yes goes straight to the
 * application's quit, and No hides the popup.
 */
#include "game/MainGame/UI/QuitGameView.h"

#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void QuitGameView::OnYesClick() {
    engine::Application::Quit();
}

void QuitGameView::OnNoClick() {
    // With no sound handler the click is silent, but the popup still closes.
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    HideView();
}

QuitGameView& QuitGameView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("QuitGameView", canvas);
    QuitGameView& view = root.AddComponent<QuitGameView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<QuitGameView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {440.0f, 300.0f});
    PopupBuilder::Label(panel, "Title", kTitle, {0.0f, 90.0f}, {400.0f, 60.0f}, 36.0f).bold = true;
    PopupBuilder::Label(panel, "Info", "Your progress is saved.", {0.0f, 30.0f}, {400.0f, 44.0f}, 26.0f);
    // The buttons are 170 wide and centred at -100 and 100, so they cover -185 to -15 and 15 to
    // 185. That leaves 30 between them and 35 to each side of the 440-wide panel.
    PopupBuilder::LabelledButton(panel, "YesButton", "Yes", {-100.0f, -70.0f}, {170.0f, 70.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (QuitGameView* target = weak.Get()) target->OnYesClick();
                                 });
    PopupBuilder::LabelledButton(panel, "NoButton", "No", {100.0f, -70.0f}, {170.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (QuitGameView* target = weak.Get()) target->OnNoClick();
                                 });
    return view;
}

}  // namespace game
