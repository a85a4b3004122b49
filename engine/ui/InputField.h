#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

/// A one-line text entry. A click focuses it; while focused, the text typed
/// this frame (Input::inputString, SDL text input underneath) is appended,
/// Backspace deletes one code point, Return submits and Escape ends the edit.
/// characterLimit counts code points (0 = none). onValueChanged is raised on
/// every change of the text, also one set by code (SetText); onEndEdit when
/// the edit ends. The text component shows the text literally, never as tags.
class InputField final : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;
    Weak<Text> textComponent;
    Weak<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    bool maskText = false;  // the label shows one '*' per code point, for secrets

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);  // cuts the current text too

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();  // raises onEndEdit when it was focused

    /// What typing does, for scripted input: filtered by content type and limit.
    void AppendText(std::string_view utf8);
    void Backspace();
    void Submit();

    void OnPointerClick(PointerEventData& eventData) override;

    std::unique_ptr<Component> Clone() const override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::string Filter(std::string_view utf8) const;
    std::string Limit(std::string_view text) const;
    void Apply(std::string next, bool notify);
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    std::int64_t focusFrame_ = -1;
};

}  // namespace engine
