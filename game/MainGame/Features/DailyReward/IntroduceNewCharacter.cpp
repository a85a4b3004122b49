/*
 * Puts together the new-character notice: a panel with a title, a line of text and one OK button
 * whose tap hides the view through OnCLickedOkButton.
 */
#include "game/MainGame/Features/DailyReward/IntroduceNewCharacter.h"

#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

IntroduceNewCharacter& IntroduceNewCharacter::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("IntroduceNewCharacter", canvas);
    IntroduceNewCharacter& view = root.AddComponent<IntroduceNewCharacter>();
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {440.0f, 300.0f});
    PopupBuilder::Label(panel, "Title", "A new friend!", {0.0f, 100.0f}, {380.0f, 56.0f}, 34.0f).bold = true;
    PopupBuilder::Label(panel, "Info", "Claim your daily gifts to dress up your new friend.", {0.0f, 20.0f},
                        {380.0f, 80.0f}, 22.0f);
    // The button holds a weak reference instead of the view's address, so a tap after the view is
    // gone finds null and does nothing.
    engine::Weak<IntroduceNewCharacter> weak(&view);
    PopupBuilder::LabelledButton(panel, "OkButton", "OK", {0.0f, -100.0f}, {200.0f, 64.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (IntroduceNewCharacter* target = weak.Get())
                                         target->OnCLickedOkButton();
                                 });
    // The view belongs to its object under the canvas; the caller receives a reference only.
    return view;
}

}  // namespace game
