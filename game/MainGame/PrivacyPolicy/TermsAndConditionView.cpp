/*
 * Builds the agreement popup and passes its button taps on to the actions its owner handed over.
 * Template makes the object tree and wires the buttons; RegisterOnClickActions must then supply
 * the actions, since a link tapped without one just plays the click sound. The links leave the
 * view open, while Agree hides it first and runs its action from the hide callback.
 */
#include "game/MainGame/PrivacyPolicy/TermsAndConditionView.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

constexpr const char* kMessage =
    "Welcome to Bloomvale!\n\nBefore you start, please read our Terms of Service and Privacy Policy. "
    "By tapping Agree you accept them.";

void ClickSound() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace

// The three parameters share one type, so swapped arguments compile unnoticed. The order here is
// accept, privacy, terms, while the fields are declared accept, terms, privacy.
void TermsAndConditionView::RegisterOnClickActions(std::function<void()> onAccept,
                                                   std::function<void()> onPrivacy,
                                                   std::function<void()> onTerms) {
    _onAcceptClick = std::move(onAccept);
    _onPrivacyClick = std::move(onPrivacy);
    _onTermsClick = std::move(onTerms);
    ShowView();
}

void TermsAndConditionView::OnAgreeButtonClick() {
    ClickSound();
    // The hide may finish after the view's object is gone, so the callback holds it weakly and in
    // that case drops the accept action.
    HideView([weak = engine::Weak<TermsAndConditionView>(this)] {
        TermsAndConditionView* view = weak.Get();
        if (view == nullptr) return;
        // Emptying the member before the call makes a second tap's callback find nothing to run,
        // and actions registered from inside accept are not wiped afterwards.
        if (std::function<void()> accept = std::exchange(view->_onAcceptClick, {})) accept();
    });
}

void TermsAndConditionView::OnTermsClick() {
    ClickSound();
    if (_onTermsClick) _onTermsClick();
}

void TermsAndConditionView::OnPrivacyButtonClick() {
    ClickSound();
    if (_onPrivacyClick) _onPrivacyClick();
}

TermsAndConditionView& TermsAndConditionView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("TermsAndConditionView", canvas);
    root.GetComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.7f);
    engine::Canvas& own = root.AddComponent<engine::Canvas>();
    own.overrideSorting = true;
    own.sortingOrder = kSortingOrder;
    root.AddComponent<engine::GraphicRaycaster>();
    TermsAndConditionView& view = root.AddComponent<TermsAndConditionView>();
    // The button callbacks share this weak handle, so a tap that outlives the view does nothing.
    engine::Weak<TermsAndConditionView> weak(&view);

    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 560.0f});
    PopupBuilder::Label(panel, "Title", "Terms & Privacy", {0.0f, 225.0f}, {420.0f, 60.0f}, 38.0f).bold =
        true;
    engine::Text& message =
        PopupBuilder::Label(panel, "Message", kMessage, {0.0f, 80.0f}, {400.0f, 200.0f}, 26.0f);
    message.alignment = engine::TextAnchor::MiddleCenter;
    // Centres 75 apart with a height of 64 leave 11 units between the two links; the 70 high Agree
    // button sits 80 lower, which leaves 13.
    PopupBuilder::LabelledButton(panel, "TermsButton", "Terms of Service", {0.0f, -70.0f}, {360.0f, 64.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (TermsAndConditionView* target = weak.Get()) target->OnTermsClick();
                                 });
    PopupBuilder::LabelledButton(panel, "PrivacyButton", "Privacy Policy", {0.0f, -145.0f}, {360.0f, 64.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (TermsAndConditionView* target = weak.Get())
                                         target->OnPrivacyButtonClick();
                                 });
    PopupBuilder::LabelledButton(panel, "AgreeButton", "Agree", {0.0f, -225.0f}, {300.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (TermsAndConditionView* target = weak.Get())
                                         target->OnAgreeButtonClick();
                                 });
    return view;
}

}  // namespace game
