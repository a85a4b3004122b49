/*
 * Checks how text is broken into lines and placed in a rectangle. Each test builds a layout from
 * text, style, width, height and options, then compares its lines, runs and content size with what
 * Font measures for the same text. Expected positions come from those measurements rather than
 * fixed numbers, so the tests do not depend on one font's metrics, though a font must be
 * available.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"

namespace engine {
namespace {

// The tests pass this size, 20, to Font by hand as well, so changing it here means changing those
// calls too.
const TextStyle kStyle{20.0f, Color::White(), false, false};

TEST(TextLayoutTest, LongLineWrapsIntoLinesWithinTheWidth) {
    ASSERT_TRUE(Font::IsAvailable());
    const std::string text = "The quick brown fox jumps over the lazy dog and keeps running far away";
    TextLayout layout = TextLayout::Build(text, kStyle, 150, 400, TextOptions{});
    ASSERT_GE(layout.lines.size(), 3u);
    std::string joined;
    for (const std::string& line : layout.lines) {
        SCOPED_TRACE(line);
        EXPECT_LE(Font::MeasureText(line, 20).width, 150.0f);
        // front and back need a line that is not empty. The space at a break belongs to neither
        // line, which is why joining puts one back.
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);  // broken only at spaces, nothing lost
    EXPECT_NEAR(layout.contentHeight, layout.lines.size() * Font::LineHeight(20), 0.01f);
}

TEST(TextLayoutTest, WordLongerThanTheWidthIsBrokenAndNothingLost) {
    // The long word starts on a line of its own instead of filling up the space after "ab". Its
    // pieces are joined without a separator, since no character is added or dropped where it is
    // cut.
    TextLayout layout =
        TextLayout::Build("ab Supercalifragilisticexpialidocious", kStyle, 80, 400, TextOptions{});
    ASSERT_GE(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[0], "ab");
    std::string rest;
    for (size_t i = 1; i < layout.lines.size(); ++i) {
        EXPECT_LE(Font::MeasureText(layout.lines[i], 20).width, 80.0f);
        rest += layout.lines[i];
    }
    EXPECT_EQ(rest, "Supercalifragilisticexpialidocious");
}

TEST(TextLayoutTest, OverflowModes) {
    const std::string text = "one two three four five six seven";
    float lineHeight = Font::LineHeight(20);
    TextOptions options;
    // Overflow ignores both limits: the long text stays on one line despite the width of 60, and
    // an explicit newline still gives a second line in a rectangle one line high.
    options.overflow = TextOverflow::Overflow;
    EXPECT_EQ(TextLayout::Build(text, kStyle, 60, lineHeight, options).lines.size(), 1u);
    EXPECT_EQ(TextLayout::Build("a\nb", kStyle, 60, lineHeight, options).lines.size(), 2u);

    // Wrap keeps to the width but not the height, so more than the two lines that fit come back;
    // Truncate drops the rest and sets the flag.
    options.overflow = TextOverflow::Wrap;
    size_t wrapped = TextLayout::Build(text, kStyle, 60, lineHeight * 2, options).lines.size();
    EXPECT_GT(wrapped, 2u);

    options.overflow = TextOverflow::Truncate;
    TextLayout cut = TextLayout::Build(text, kStyle, 60, lineHeight * 2, options);
    EXPECT_EQ(cut.lines.size(), 2u);
    EXPECT_TRUE(cut.truncated);
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
    float w = Font::MeasureText("hi", 20).width;
    float h = Font::LineHeight(20);
    // Free space is split by alignment: were the text 20 wide, centring it in 200 would put it at
    // x = 90 and right alignment at 180.
    struct Case {
        TextAlignH alignH;
        TextAlignV alignV;
        float x;
        float y;
    } cases[] = {
        {TextAlignH::Left, TextAlignV::Top, 0, 0},
        {TextAlignH::Center, TextAlignV::Middle, (200 - w) / 2, (100 - h) / 2},
        {TextAlignH::Right, TextAlignV::Bottom, 200 - w, 100 - h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignH));
        TextOptions options;
        options.alignH = c.alignH;
        options.alignV = c.alignV;
        TextLayout layout = TextLayout::Build("hi", kStyle, 200, 100, options);
        ASSERT_EQ(layout.runs.size(), 1u);
        EXPECT_NEAR(layout.runs[0].rect.x, c.x, 0.01f);
        EXPECT_NEAR(layout.runs[0].rect.y, c.y, 0.01f);
    }
}

TEST(TextLayoutTest, MixedSizesShareOneBaseline) {
    // Each change of size starts a new run, giving "a", "B" and "c".
    TextLayout layout = TextLayout::Build("a<size=40>B</size>c", kStyle, 500, 100, TextOptions{});
    ASSERT_EQ(layout.runs.size(), 3u);
    // A run's rectangle starts at its top, so adding the ascent gives the baseline; the smaller
    // run must sit lower by the difference of the two ascents.
    float baselineSmall = layout.runs[0].rect.y + Font::Ascent(20);
    float baselineBig = layout.runs[1].rect.y + Font::Ascent(40);
    EXPECT_NEAR(baselineSmall, baselineBig, 0.01f);
    EXPECT_NEAR(layout.runs[1].rect.x, layout.runs[0].rect.w, 0.01f);
    EXPECT_NEAR(layout.contentHeight, Font::LineHeight(40), 0.01f);
}

TEST(TextLayoutTest, TitleTextIsSetInTheTitleFaceWhereItIsInstalled) {
    TextStyle body;
    body.size = 30.0f;
    body.bold = true;
    // Copied from the body style so that the title flag is the only difference between the two
    // layouts.
    TextStyle title = body;
    title.title = true;
    TextLayout plain = TextLayout::Build("Bloomvale 1000", body, 500, 100, {});
    TextLayout round = TextLayout::Build("Bloomvale 1000", title, 500, 100, {});
    ASSERT_FALSE(round.runs.empty());
    // The run keeps the flag whether or not the title face is installed, so this holds for both
    // branches below.
    EXPECT_TRUE(round.runs[0].run.title);
    if (Font::HasTitleFace()) {
        EXPECT_NE(round.contentWidth, plain.contentWidth);  // another face, other widths
    } else {
        EXPECT_EQ(round.contentWidth, plain.contentWidth);  // the body face stands in
    }
}

}  // namespace
}  // namespace engine
