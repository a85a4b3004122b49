/*
 * Builds the closing notice as one panel with a title, a line of text and a single button, then
 * returns its view. The popup root and the view component come first, since the animation setup
 * and the button's callback both refer to the view. A tap runs through that callback to
 * OnClickGreatButton, which hides the view.
 */
#include "game/MainGame/Features/TreasureHunt/TreasureHuntEndView.h"

#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

TreasureHuntEndView& TreasureHuntEndView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("TreasureHuntEndView", canvas);
    TreasureHuntEndView& view = root.AddComponent<TreasureHuntEndView>();
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {440.0f, 300.0f});
    PopupBuilder::Label(panel, "Title", "All treasure found!", {0.0f, 100.0f}, {400.0f, 56.0f}, 32.0f).bold =
        true;
    PopupBuilder::Label(panel, "Info", "A new treasure hunt starts when the timer runs out.", {0.0f, 20.0f},
                        {380.0f, 80.0f}, 22.0f);
    // The button keeps its callback, so the callback holds a weak reference and does nothing once
    // the view is gone.
    engine::Weak<TreasureHuntEndView> weak(&view);
    PopupBuilder::LabelledButton(panel, "GreatButton", "Great!", {0.0f, -100.0f}, {200.0f, 64.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (TreasureHuntEndView* target = weak.Get())
                                         target->OnClickGreatButton();
                                 });
    return view;
}

}  // namespace game
