/*
 * Edits a string from typed input and keeps a label and a placeholder in step with it. Typing goes
 * through Filter, then Limit, then Apply; text set by code skips Filter and is only cut to the
 * limit. Apply is where the stored text changes, so the label and the change event follow from
 * there. Focus is separate state: Update reads the keyboard only while focused, and ending an edit
 * goes through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::SetText(std::string_view text) {
    Apply(Limit(text), true);
}
void InputField::SetTextWithoutNotify(std::string_view text) {
    Apply(Limit(text), false);
}

// A negative limit becomes 0, which means no limit. Listeners are told only if the cut really
// shortens the text.
void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Apply(Limit(text_), true);
}

std::string InputField::Limit(std::string_view text) const {
    if (characterLimit_ <= 0) return std::string(text);
    return std::string(Utf8::Prefix(text, characterLimit_));
}

// Drops unwanted code points one by one and keeps the rest, so "1a2" typed into an IntegerNumber
// field adds "12". Both the stored text and the output so far are checked, which allows a minus
// only at the very start and a single point in total.
std::string InputField::Filter(std::string_view utf8) const {
    std::string out;
    int i = 0;
    int size = static_cast<int>(utf8.size());
    while (i < size) {
        int next = Utf8::NextBoundary(utf8, i);
        int code = Utf8::Decode(utf8, i);
        std::string_view piece = utf8.substr(i, next - i);
        i = next;
        if (code < 0x20 || code == 0x7f) continue;  // control keys are not text
        bool ascii = code < 0x80;
        switch (contentType) {
            case ContentType::Standard:
                break;
            case ContentType::Alphanumeric:
                // The ascii test comes first because isalnum is defined only for values that fit
                // an unsigned char.
                if (!ascii || !std::isalnum(code)) continue;
                break;
            case ContentType::IntegerNumber:
                if (!(ascii && (std::isdigit(code) || (code == '-' && text_.empty() && out.empty()))))
                    continue;
                break;
            case ContentType::DecimalNumber:
                if (!(ascii && (std::isdigit(code) || (code == '-' && text_.empty() && out.empty()) ||
                                (code == '.' && text_.find('.') == std::string::npos &&
                                 out.find('.') == std::string::npos)))) {
                    continue;
                }
                break;
        }
        out.append(piece);
    }
    return out;
}

// Text and label are updated before the event, so a listener already sees the new state. The label
// is refreshed even if the text is equal.
void InputField::Apply(std::string next, bool notify) {
    bool changed = next != text_;
    text_ = std::move(next);
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        label->SetRichText(false);
        label->SetText(maskText ? std::string(static_cast<std::size_t>(Utf8::Length(text_)), '*') : text_);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::AppendText(std::string_view utf8) {
    std::string typed = Filter(utf8);
    if (typed.empty()) return;
    // The limit applies to the joined text, so the tail is lost: "abc" plus "defg" with a limit of
    // 5 gives "abcde".
    Apply(Limit(text_ + typed), true);
}

void InputField::Backspace() {
    int length = Utf8::Length(text_);
    if (length == 0) return;
    Apply(std::string(Utf8::Prefix(text_, length - 1)), true);
}

// Raises onSubmit first, then onEndEdit if the field was focused.
void InputField::Submit() {
    onSubmit.Invoke(text_);
    DeactivateInputField();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    focusFrame_ = Time::FrameCount();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls this again returns at once and does not
    // recurse.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

// A field disabled in mid-edit still ends the edit and raises onEndEdit.
void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // A press elsewhere ends the edit; the press that focused does not.
    if (Input::GetMouseButtonDown(0) && Time::FrameCount() != focusFrame_) {
        DeactivateInputField();
        return;
    }
    // Typed text arrives in order, Backspace as '\b' and Return as '\n'.
    std::string run;
    // Plain characters collect in a run that is flushed before each control key, which keeps the
    // typed order: "ab", Backspace, "c" ends as "ac". Return submits and drops whatever follows it
    // in the same frame.
    for (char c : Input::inputString()) {
        if (c != '\b' && c != '\n' && c != '\r') {
            run.push_back(c);
            continue;
        }
        AppendText(run);
        run.clear();
        if (c == '\b') {
            Backspace();
        } else {
            Submit();
            return;
        }
    }
    AppendText(run);
    if (Input::GetKeyDown("Escape")) DeactivateInputField();
}

// Focus is not copied, so a clone of a field being edited starts unfocused.
std::unique_ptr<Component> InputField::Clone() const {
    auto copy = std::make_unique<InputField>();
    copy->interactable = interactable;
    copy->colors = colors;
    copy->contentType = contentType;
    copy->maskText = maskText;
    copy->text_ = text_;
    copy->characterLimit_ = characterLimit_;
    return copy;
}

}  // namespace engine
