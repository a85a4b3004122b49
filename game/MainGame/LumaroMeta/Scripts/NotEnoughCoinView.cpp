/*
 * Template builds the popup and binds its two buttons, both of which hide it. Play then hands over
 * to the home panel's own play action, so the board opens by the same route as from the home. A
 * stored flag limits the analytics report to the first press of Play.
 */
#include "game/MainGame/LumaroMeta/Scripts/NotEnoughCoinView.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Analytics/FTUEAnalyticsHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// The flag reads 0 on a new install, so the first press reports and stores 1, and later presses
// skip both steps. Without a home panel the press only closes the popup.
void NotEnoughCoinView::OnPlayButtonClick() {
    if (engine::Prefs::GetInt(PREFS_KEY, 0) != 1) {
        FTUEAnalyticsHandler::NotEnoughCoinViewInteracted();
        engine::Prefs::SetInt(PREFS_KEY, 1);
    }
    HideView();
    if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>()) home->OnPlayButtonClick();
}

// Closing leaves the flag alone, so a later first press of Play is still reported.
void NotEnoughCoinView::OnCloseButtonClick() {
    HideView();
}

NotEnoughCoinView& NotEnoughCoinView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("NotEnoughCoinView", canvas);
    NotEnoughCoinView& view = root.AddComponent<NotEnoughCoinView>();
    PopupBuilder::Animate(root, view);
    // The button callbacks outlive this function, so they hold the view weakly and do nothing once
    // it is gone.
    engine::Weak<NotEnoughCoinView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 320.0f});
    PopupBuilder::Label(panel, "Title", "Not enough coins", {0.0f, 100.0f}, {420.0f, 60.0f}, 36.0f).bold =
        true;
    PopupBuilder::Label(panel, "Info", "Serve orders on the board to earn more.", {0.0f, 30.0f},
                        {420.0f, 60.0f}, 24.0f);
    PopupBuilder::LabelledButton(panel, "PlayButton", "Play", {0.0f, -60.0f}, {220.0f, 76.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (NotEnoughCoinView* target = weak.Get()) target->OnPlayButtonClick();
                                 });
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {190.0f, 120.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (NotEnoughCoinView* target = weak.Get()) target->OnCloseButtonClick();
                                 });
    return view;
}

}  // namespace game
