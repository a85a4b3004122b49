/*
 * Shows how a run ended and brackets that ending with two calls back to the event. SetView must
 * come first: it stores the opening action and chooses the text. OnOpenResponseReceived then shows
 * the popup and runs the action, and OnCloseClick hides it and calls ResetEvent.
 */
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventEndView.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

// The text is fixed here from isEventComplete, not when the popup opens. Without a handler it
// reads as a missed run.
void MergeManiaEventEndView::SetView(std::function<void()> openingAction) {
    action = std::move(openingAction);
    MergeManiaEventHandler* event = MergeManiaEventHandler::Instance();
    const bool complete = event != nullptr && event->ProgressData().isEventComplete;
    if (engine::Text* text = _descriptionText.Get()) text->SetText(complete ? kCompleteText : kMissedText);
}

void MergeManiaEventEndView::OnOpenResponseReceived() {
    BaseView::ShowView();
    // The action is taken out and the member cleared before the call, so it runs once per SetView,
    // and an action set during the call is kept. The explicit clear is needed because a moved-from
    // std::function has no specified content.
    std::function<void()> opened = std::move(action);
    action = {};
    if (opened) opened();
}

void MergeManiaEventEndView::OnCloseClick() {
    // Back presses come here too; on an inactive view neither they nor clicks reach ResetEvent.
    if (!IsActive()) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    // The handler is looked up when the callback runs, so one that is gone by then is skipped.
    HideView([] {
        if (MergeManiaEventHandler* event = MergeManiaEventHandler::Instance()) event->ResetEvent();
    });
}

MergeManiaEventEndView& MergeManiaEventEndView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("MergeManiaEventEndView", canvas);
    MergeManiaEventEndView& view = root.AddComponent<MergeManiaEventEndView>();
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {440.0f, 380.0f});
    PopupBuilder::Label(panel, "Title", "Merge Mania", {0.0f, 140.0f}, {380.0f, 56.0f}, 36.0f).bold = true;
    engine::Text& text =
        PopupBuilder::Label(panel, "Description", "", {0.0f, 20.0f}, {380.0f, 150.0f}, 26.0f);
    text.raycastTarget = false;
    view._descriptionText = &text;
    PopupBuilder::LabelledButton(panel, "CloseButton", "Okay", {0.0f, -130.0f}, {200.0f, 68.0f},
                                 PopupBuilder::kButtonColour,
                                 [weak = engine::Weak<MergeManiaEventEndView>(&view)] {
                                     if (MergeManiaEventEndView* target = weak.Get()) target->OnCloseClick();
                                 });
    return view;
}

}  // namespace game
