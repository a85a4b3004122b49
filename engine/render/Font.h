#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Width and height of a measured text, in pixels.
struct TextSize {
    float width = 0.0f;
    float height = 0.0f;
};

/// The game's typefaces, opened once per pixel size and kept until the
/// program ends: DejaVu Sans (regular and bold) for running text, and a round
/// title face (Quicksand, medium and bold) for titles, buttons and counters;
/// with no title face installed, titles use DejaVu Sans. Italic uses the
/// oblique face where installed and a slanted regular face otherwise. Where
/// the body font is missing an error is logged once and text is measured (and
/// drawn) as boxes, so nothing crashes. Main thread only.
class Font final {
public:
    /// One line: '\n' is not broken here (TextLayout does that).
    static TextSize MeasureText(std::string_view text, float size, bool bold = false, bool italic = false,
                                bool title = false);
    static float LineHeight(float size, bool bold = false, bool title = false);  // baseline to baseline
    static float Ascent(float size, bool bold = false,
                        bool title = false);  // top of the line to the baseline
    static bool IsAvailable();                // false: drawing boxes

    /// Folder holding DejaVuSans.ttf; defaults to Debian's. Changing it closes every open face.
    static void SetFolder(const std::string& folder);
    /// Folder holding Quicksand-Medium.ttf and Quicksand-Bold.ttf; defaults to Debian's.
    static void SetTitleFolder(const std::string& folder);
    static bool HasTitleFace();  // false: titles are drawn in the body face
};

}  // namespace engine
