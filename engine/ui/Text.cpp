/*
 * Turns a string and its display settings into a laid-out text, and measures the room that text
 * wants. Drawing uses the possibly shortened string and a layout cached against the inputs that
 * built it. Measuring uses the full string, so a gradual reveal does not alter the requested size.
 * The text, font size and rich text setters discard the stored measurement and mark the layout
 * dirty.
 */
#include "engine/ui/Text.h"

#include "engine/render/RichText.h"
#include "engine/render/Utf8.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Decides whether a cached layout can be reused. A style field that affects layout must be
// compared here, or changing it would leave the old layout in place.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.size == b.size && a.colour == b.colour && a.bold == b.bold && a.italic == b.italic &&
           a.title == b.title;
}

bool SameOptions(const TextOptions& a, const TextOptions& b) {
    return a.alignH == b.alignH && a.alignV == b.alignV && a.overflow == b.overflow &&
           a.richText == b.richText && a.lineSpacing == b.lineSpacing && a.sprites == b.sprites;
}

}  // namespace

void Text::SetText(std::string text) {
    // Setting the same text again costs no new measurement or layout pass.
    if (text == text_) return;
    text_ = std::move(text);
    preferredValid_ = false;
    SetLayoutDirty();
}

void Text::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    preferredValid_ = false;
    SetLayoutDirty();
}

void Text::SetRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    preferredValid_ = false;
    SetLayoutDirty();
}

std::string Text::Escape(std::string_view playerText) {
    return RichText::Escape(playerText);
}

int Text::VisibleLength() const {
    // With rich text off, tags are ordinary characters and are counted.
    return richText_ ? RichText::VisibleLength(text_) : Utf8::Length(text_);
}

std::string Text::ShownText() const {
    if (maxVisibleCharacters < 0) return text_;
    return richText_ ? RichText::VisiblePrefix(text_, maxVisibleCharacters)
                     : std::string(Utf8::Prefix(text_, maxVisibleCharacters));
}

TextStyle Text::Style() const {
    TextStyle style;
    style.size = fontSize_;
    style.colour = Color::White();  // the graphic's colour tints the whole layout when drawn
    style.bold = bold;
    style.italic = italic;
    style.title = title;
    return style;
}

TextOptions Text::Options() const {
    TextOptions options;
    // MiddleRight is 5, so 5 % 3 = 2 selects the right column and 5 / 3 = 1 the middle row.
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    options.alignH = column == 0 ? TextAlignH::Left : column == 1 ? TextAlignH::Center : TextAlignH::Right;
    options.alignV = row == 0 ? TextAlignV::Top : row == 1 ? TextAlignV::Middle : TextAlignV::Bottom;
    // Horizontal overflow takes precedence; the vertical setting matters only for wrapped text.
    if (horizontalOverflow == HorizontalWrap::Overflow) {
        options.overflow = TextOverflow::Overflow;
    } else {
        options.overflow =
            verticalOverflow == VerticalWrap::Truncate ? TextOverflow::Truncate : TextOverflow::Wrap;
    }
    options.richText = richText_;
    options.lineSpacing = lineSpacing;
    options.sprites = spriteSet;
    return options;
}

const TextLayout& Text::Layout() const {
    RectTransform* rect = rectTransform();
    Vector2 size = rect != nullptr ? rect->size() : Vector2{};
    std::string shown = ShownText();
    TextStyle style = Style();
    TextOptions options = Options();
    // Inputs are compared by value because fields such as bold and alignment are public and can
    // change without a setter call. The returned reference points into the cache, so a later
    // rebuild replaces what it refers to.
    if (!cache_.valid || cache_.shown != shown || cache_.width != size.x || cache_.height != size.y ||
        !SameStyle(cache_.style, style) || !SameOptions(cache_.options, options)) {
        cache_.layout = TextLayout::Build(shown, style, size.x, size.y, options);
        cache_.shown = std::move(shown);
        cache_.width = size.x;
        cache_.height = size.y;
        cache_.style = style;
        cache_.options = options;
        cache_.valid = true;
    }
    return cache_.layout;
}

float Text::preferredWidth() const {
    if (!preferredValid_) {
        preferred_ = TextLayout::Preferred(text_, Style(), Options());
        preferredValid_ = true;
    }
    return preferred_.width;
}

float Text::preferredHeight() const {
    // Height at the current width: wrapped text grows downwards.
    RectTransform* rect = rectTransform();
    if (rect == nullptr || horizontalOverflow == HorizontalWrap::Overflow) {
        // Called for its side effect of filling preferred_; the returned width is not needed.
        preferredWidth();
        return preferred_.height;
    }
    TextOptions options = Options();
    // Wrapping with a practically unlimited height keeps lines from being cut, so the full height
    // is measured. This builds a new layout on each call and depends on the rect's width being
    // settled beforehand.
    options.overflow = TextOverflow::Wrap;
    return TextLayout::Build(text_, Style(), rect->size().x, 1e6f, options).contentHeight;
}

}  // namespace engine
