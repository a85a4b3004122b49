#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Width and height of a measured text, in pixels.
struct TextSize {
    float width = 0.0f;
    float height = 0.0f;
};

/// The game's one typeface (DejaVu Sans, regular and bold), opened once per
/// pixel size and kept until the program ends. Italic uses the oblique face
/// where installed and a slanted regular face otherwise. Where the font file
/// is missing an error is logged once and text is measured (and drawn) as
/// boxes, so nothing crashes. Main thread only.
class Font final {
public:
    /// One line: '\n' is not broken here (TextLayout does that).
    static TextSize MeasureText(std::string_view text, float size, bool bold = false, bool italic = false);
    static float LineHeight(float size, bool bold = false);  // baseline to baseline
    static float Ascent(float size, bool bold = false);      // top of the line to the baseline
    static bool IsAvailable();                               // false: drawing boxes

    /// Folder holding DejaVuSans.ttf; defaults to Debian's. Changing it closes every open face.
    static void SetFolder(const std::string& folder);
};

}  // namespace engine
