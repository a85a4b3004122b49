#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace game {

/// The typewriter of the dialogue panels: a text is set whole and revealed
/// one code point at a time through its visible-character cut, so rich text
/// and characters of several bytes never show half-made. The panels' own
/// routines step it and choose the wait between steps.
class DialogueTyping final {
public:
    /// Sets the text with nothing of it shown yet.
    static void Begin(const engine::Weak<engine::Text>& text, const std::string& value);
    /// Shows one more character; false once everything shows (or the text is gone).
    static bool ShowNext(const engine::Weak<engine::Text>& text);
    /// Shows the whole text at once.
    static void ShowAll(const engine::Weak<engine::Text>& text);
};

}  // namespace game
