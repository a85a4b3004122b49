#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// The look a text starts with before any tag changes it.
struct TextStyle {
    float size = 24.0f;  // pixels, the font's em size
    Color colour = Color::White();
    bool bold = false;
    bool italic = false;
    bool title = false;  // the round title face in place of the body face
};

/// A stretch of text with one look, or one inline sprite.
struct TextRun {
    std::string text;  // UTF-8 with no tags; may hold '\n'; empty for a sprite
    bool bold = false;
    bool italic = false;
    bool title = false;
    Color colour = Color::White();
    float size = 24.0f;    // pixels
    int spriteIndex = -1;  // >= 0: this run is sprite N of the text's sprite set

    bool IsSprite() const { return spriteIndex >= 0; }
};

/// Reads the game's rich-text tags into runs. Pure: no fonts, no drawing.
///   <b> </b>  <i> </i>  <color=#RRGGBB> <color=#RRGGBBAA> <color=#RGB> <color=red> </color>
///   <size=N> <size=N%> </size>  <sprite=N>  <noparse>...</noparse>
/// Tags nest; a closing tag ends the innermost one of its kind. A tag that is
/// not one of these, or whose value does not read, stays in the text as written.
class RichText final {
public:
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
    static std::vector<TextRun> Plain(std::string_view text, const TextStyle& base);  // one run, tags literal

    /// Makes text typed by a player safe to put inside rich text: every '<' is
    /// wrapped in <noparse>, so it shows as '<' and can start no tag.
    static std::string Escape(std::string_view playerText);

    static std::string StripTags(std::string_view text);  // the visible text; sprites dropped
    static int VisibleLength(std::string_view text);      // code points shown, a sprite counts 1

    /// The source text up to its count-th visible code point, with every tag
    /// before the cut kept, so a typewriter reveal keeps its colours and sizes.
    static std::string VisiblePrefix(std::string_view text, int count);
};

}  // namespace engine
