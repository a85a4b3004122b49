/*
 * The popup queue opens this view through OnOpenResponseReceived, which stores a flag in the
 * preferences that IsSown reads back. Opening does not consult the flag, so whoever queues the
 * view has to ask IsSown first to keep it to one showing.
 */
#include "game/MainGame/LumaroMeta/Scripts/NoteIntroductionView.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

// A missing entry reads as 0, so a new install counts as not shown yet.
bool NoteIntroductionView::IsSown() {
    return engine::Prefs::GetInt(PREFS_KEY, 0) == 1;
}

void NoteIntroductionView::OnOpenResponseReceived() {
    // Stored on opening rather than on closing, so the introduction counts as shown even if the
    // game ends while it is up.
    engine::Prefs::SetInt(PREFS_KEY, 1);
    ShowView();
}

NoteIntroductionView& NoteIntroductionView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("NoteIntroductionView", canvas);
    NoteIntroductionView& view = root.AddComponent<NoteIntroductionView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<NoteIntroductionView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 320.0f});
    PopupBuilder::Label(panel, "Title", "Notes", {0.0f, 100.0f}, {420.0f, 60.0f}, 36.0f).bold = true;
    PopupBuilder::Label(panel, "Info", "Some looks are unlocked with notes. Earn them on the board!",
                        {0.0f, 20.0f}, {420.0f, 90.0f}, 24.0f);
    PopupBuilder::LabelledButton(panel, "CloseButton", "OK", {0.0f, -90.0f}, {200.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (NoteIntroductionView* target = weak.Get())
                                         target->OnCloseButtonClick();
                                 });
    return view;
}

}  // namespace game
