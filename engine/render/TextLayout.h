#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/RectF.h"
#include "engine/render/RichText.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

/// What happens to text wider or taller than its rectangle.
enum class TextOverflow {
    Wrap,      // broken into lines at the width; may run past the bottom
    Overflow,  // never broken except at '\n'; may run past every edge
    Truncate,  // broken at the width; lines past the bottom are dropped (the first line always stays)
};

struct TextOptions {
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    TextOverflow overflow = TextOverflow::Wrap;
    bool richText = true;                      // false: tags are shown as written
    float lineSpacing = 1.0f;                  // times the font's line height
    std::shared_ptr<const SpriteSet> sprites;  // for <sprite=N>; a missing one is left out
};

/// One drawn piece of a laid-out text: a run of one look, or an inline sprite,
/// at its place relative to the top-left corner of the layout's rectangle.
struct PlacedRun {
    TextRun run;
    RectF rect;        // pixels; for text, the font's full line box of that size
    SpritePtr sprite;  // set for an inline sprite
};

/// Text broken into lines and placed in a rectangle, ready for a painter.
/// A value: build it when the text, style or rectangle changes and keep it.
struct TextLayout {
    std::vector<PlacedRun> runs;
    std::vector<std::string> lines;  // the visible text of each line, for tests and hit checks
    float contentWidth = 0.0f;       // widest line, pixels
    float contentHeight = 0.0f;      // all lines, pixels
    bool truncated = false;          // Truncate dropped some lines

    /// Lays runs out in a width x height rectangle, measured with the real font.
    static TextLayout Build(const std::vector<TextRun>& runs, float width, float height,
                            const TextOptions& options);
    /// Parses text (rich or plain, by options.richText) and lays it out.
    static TextLayout Build(std::string_view text, const TextStyle& style, float width, float height,
                            const TextOptions& options);
    /// The size text needs with no width limit: what a size fitter asks for.
    static TextSize Preferred(std::string_view text, const TextStyle& style, const TextOptions& options);
};

}  // namespace engine
