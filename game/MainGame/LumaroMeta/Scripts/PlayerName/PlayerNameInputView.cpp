/*
 * While the popup is open, each change of the field's text passes through ValidateInput, which
 * strips unwanted characters and then shows either the real confirm button or the greyed one.
 * Confirming checks the text once more, writes it to the story save and to the game manager's
 * copy, and only then hides, so hide callbacks find the new name in place. canExit has to be set
 * before ShowView, since it governs both the close button and the back key.
 */
#include "game/MainGame/LumaroMeta/Scripts/PlayerName/PlayerNameInputView.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {
namespace {

// The cast matters because std::isalnum is undefined for negative values, which a plain char can
// hold. The limit of 0x80 keeps the locale from accepting bytes beyond ASCII.
bool IsNameCharacter(char c) {
    const unsigned char code = static_cast<unsigned char>(c);
    return code < 0x80 && std::isalnum(code);
}

// Every byte of a character beyond ASCII is 0x80 or above, so dropping bytes
// drops whole characters and never leaves a broken one behind.
std::string NameCharactersOnly(const std::string& text) {
    // For example, "Zoë 1" in UTF-8 loses both bytes of "ë" and the blank, leaving "Zo1".
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), IsNameCharacter);
    return kept;
}

}  // namespace

// An empty onComplete is not registered. The callback goes in before the popup opens, so no hide
// can slip past it.
void PlayerNameInputView::RegisterPlayerName(std::function<void()> onComplete, bool mayExit) {
    canExit = mayExit;
    if (onComplete) RegisterOnHideComplete(std::move(onComplete));
    ShowView();
}

// Listening starts before the base class opens the view, so the first change is already checked.
// The subscription is kept in valueChanged_ for HideView to end.
void PlayerNameInputView::ShowView() {
    if (engine::InputField* field = inputField.Get())
        valueChanged_ = field->onValueChanged.Add(
            [weak = engine::Weak<PlayerNameInputView>(this)](const std::string& text) {
                if (PlayerNameInputView* view = weak.Get()) view->ValidateInput(text);
            });
    if (engine::GameObject* close = closeButton.Get()) close->SetActive(canExit);
    BaseView::ShowView();
}

void PlayerNameInputView::HideView(std::function<void()> onHidden) {
    // Dropped before the hiding starts, so a change to the field while the popup leaves no longer
    // switches the buttons.
    valueChanged_.Reset();
    BaseView::HideView(std::move(onHidden));
}

void PlayerNameInputView::OnBackClick() {
    // When the popup may not be left, the back key is ignored and confirming a valid name is the
    // way out.
    if (canExit) HideView();
}

// Unclean text takes two passes. "Al ex" holds a blank, so the field is set to "Alex" and this
// pass ends; the listener then runs with "Alex", which is clean, and shows the confirm button.
// Cleaned text passes the check, so the recursion stops there. Empty text also counts as clean and
// goes on to the length rule.
void PlayerNameInputView::ValidateInput(const std::string& text) {
    engine::InputField* field = inputField.Get();
    if (field == nullptr) return;
    if (!std::all_of(text.begin(), text.end(), IsNameCharacter)) {
        // The cleaned text comes back through this listener and sets the buttons there.
        field->SetText(NameCharactersOnly(text));
        return;
    }
    // Judged on the field's own text, the same source OnOkayClick reads, so the button shown and
    // the final check agree.
    isWrongInput = IsWrongName(field->text());
    Show(grayOkayButton, isWrongInput);
    Show(okayButton, !isWrongInput);
}

// Both limits are inclusive and count characters, not bytes: "Al" is wrong with 2, "Alexandria"
// passes with 10 and "Alexandria1" is wrong with 11. The blank and white-space tests matter for
// text that has not been through ValidateInput.
bool PlayerNameInputView::IsWrongName(const std::string& name) {
    const int length = engine::Utf8::Length(name);
    const bool whiteOnly = std::all_of(name.begin(), name.end(),
                                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    return length < minLength || length > maxLength || name.find(blank) != std::string::npos ||
           name.empty() || whiteOnly;
}

void PlayerNameInputView::OnOkayClick() {
    engine::InputField* field = inputField.Get();
    if (field == nullptr) return;
    // The button only shows for a valid name, but a tap in the frame of a change must not save a bad one.
    if (IsWrongName(field->text())) return;
    const std::string name = field->text();
    // Without a save the name still reaches the game manager below and the popup closes, but
    // nothing is stored for the next run.
    if (LumaroPlayerDataHandler* save = StorySave()) {
        save->playerData.SetPlayerName(name);
        save->SaveData();
    } else {
        engine::Log::Warning("[PlayerName] no story save to keep the name in");
    }
    // Chat lines read the game manager's copy: the new name reaches them in this run.
    GameManager::PlayerName = name;
    // Hiding comes last because the settings' name button reads the save again as soon as the
    // popup has hidden.
    HideView();
}

void PlayerNameInputView::OnGrayOkayClick() {
    engine::GameObject* gray = grayOkayButton.Get();
    ToastMessageHandler* toasts = ToastMessageHandler::Instance();
    // The toast starts from the greyed button, so without that button or a toast handler the rule
    // is only logged.
    if (gray == nullptr || toasts == nullptr) {
        engine::Log::Info(std::string("[PlayerName] ") + toastMessage);
        return;
    }
    toasts->PlayImageToastMessageAnimation(gray->transform().position(), nullptr, toastMessage);
}

// No check of canExit is needed here, because ShowView hides this button when leaving is not
// allowed.
void PlayerNameInputView::OnCloseButtonClick() {
    HideView();
}

// Falls back to the running handler both when there is no story manager and when the manager has
// no save yet. The name button uses it too, so reading and writing meet in the same save.
LumaroPlayerDataHandler* PlayerNameInputView::StorySave() {
    LumaroManager* story = LumaroManager::Instance();
    LumaroPlayerDataHandler* save = story == nullptr ? nullptr : story->LumaroPlayerDataHandler();
    return save != nullptr ? save : LumaroPlayerDataHandler::Instance();
}

void PlayerNameInputView::Show(engine::Weak<engine::GameObject>& object, bool shown) {
    engine::GameObject* target = object.Get();
    // ValidateInput calls this on every change of the text, so an object already in the wanted
    // state is left alone.
    if (target != nullptr && target->activeSelf() != shown) target->SetActive(shown);
}

PlayerNameInputView& PlayerNameInputView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("PlayerNameInputView", canvas);
    PlayerNameInputView& view = root.AddComponent<PlayerNameInputView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<PlayerNameInputView> weak(&view);
    // Turns a click method into a button callback. The view is looked up at the press, not now, so
    // a press after it is gone does nothing.
    auto on = [weak](void (PlayerNameInputView::*click)()) -> std::function<void()> {
        return [weak, click] {
            if (PlayerNameInputView* target = weak.Get()) (target->*click)();
        };
    };
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 400.0f});
    PopupBuilder::Label(panel, "Title", "Your Name", {0.0f, 140.0f}, {360.0f, 60.0f}, 40.0f).bold = true;
    PopupBuilder::Label(panel, "Hint", "3 - 10 letters or digits", {0.0f, 85.0f}, {400.0f, 40.0f}, 22.0f);

    engine::GameObject& fieldObject = engine::GameObject::Create("InputField", &panel);
    engine::RectTransform& fieldRect = fieldObject.AddComponent<engine::RectTransform>();
    fieldRect.SetPointAnchors({0.5f, 0.5f}, {380.0f, 72.0f});
    fieldRect.SetAnchoredPosition({0.0f, 10.0f});
    engine::Image& fieldImage = fieldObject.AddComponent<engine::Image>();
    fieldImage.color = engine::Color::White();
    UISkin::Button(fieldImage);
    engine::InputField& field = fieldObject.AddComponent<engine::InputField>();
    // The typed text and the placeholder span the same 5% to 95% of the field's width, 19 units in
    // from each side of 380, so typing starts where the hint stood.
    engine::Text& typed =
        PopupBuilder::AnchoredLabel(fieldObject, "Text", "", {0.05f, 0.0f}, {0.95f, 1.0f}, 32.0f);
    field.textComponent = &typed;
    engine::Text& placeholder =
        PopupBuilder::AnchoredLabel(fieldObject, "Placeholder", "Tap to type", {0.05f, 0.0f}, {0.95f, 1.0f},
                                    28.0f, engine::Color(0.2f, 0.14f, 0.1f, 0.4f));
    field.placeholder = &placeholder;
    view.inputField = &field;

    // Both confirm buttons share this place and size, so swapping them looks like one button
    // changing colour.
    const engine::Vector2 confirmAt{0.0f, -110.0f};
    const engine::Vector2 confirmSize{260.0f, 72.0f};
    view.okayButton =
        &PopupBuilder::LabelledButton(panel, "OkayButton", "Okay", confirmAt, confirmSize,
                                      PopupBuilder::kButtonColour, on(&PlayerNameInputView::OnOkayClick))
             .gameObject();
    view.grayOkayButton = &PopupBuilder::LabelledButton(panel, "GrayOkayButton", "Okay", confirmAt,
                                                        confirmSize, engine::Color(0.62f, 0.62f, 0.62f, 1.0f),
                                                        on(&PlayerNameInputView::OnGrayOkayClick))
                               .gameObject();
    view.okayButton.Get()->SetActive(false);  // authored with an empty field: the greyed button shows
    view.closeButton = &PopupBuilder::LabelledButton(panel, "CloseButton", "X", {185.0f, 150.0f},
                                                     {64.0f, 64.0f}, PopupBuilder::kQuietButtonColour,
                                                     on(&PlayerNameInputView::OnCloseButtonClick))
                            .gameObject();
    return view;
}

}  // namespace game
