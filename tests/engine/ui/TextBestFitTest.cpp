/*
 * Checks that a text's font size is lowered until its layout fits the rect and raised again when
 * there is room. A test changes the text, runs one frame for the refit, then reads the font size
 * or the layout. The size set before the component is added is the upper bound, and minFontSize
 * the lower one.
 */
#include "engine/ui/TextBestFit.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

class TextBestFitTest : public UiTest {
protected:
    engine::Text& Label(engine::Vector2 size, float fontSize, engine::Text::HorizontalWrap wrap) {
        engine::Text& text = AddRect("Label", nullptr, size).gameObject().AddComponent<engine::Text>();
        text.SetFontSize(fontSize);
        text.horizontalOverflow = wrap;
        return text;
    }
};

TEST_F(TextBestFitTest, ATextTooBigForItsRectIsSetSmallerAndOneThatFitsKeepsItsSize) {
    struct Case {
        const char* text;
        engine::Text::HorizontalWrap wrap;
        bool shrinks;
    } cases[] = {
        {"99999", engine::Text::HorizontalWrap::Overflow, true},  // a counter past its digits
        {"12", engine::Text::HorizontalWrap::Overflow, false},
        {"Tap on the unlock button to start unlocking this chest for exciting rewards!",
         engine::Text::HorizontalWrap::Wrap, true},  // wrapped lines past the bottom
        {"Tap", engine::Text::HorizontalWrap::Wrap, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Text& text = Label({60.0f, 40.0f}, 22.0f, c.wrap);
        engine::TextBestFit& fit = text.gameObject().AddComponent<engine::TextBestFit>();
        fit.minFontSize = 6.0f;
        text.SetText(c.text);
        RunFrames(1);
        const engine::TextLayout& layout = text.Layout();
        // The limits are the 60 x 40 rect plus half a unit of slack, and they apply to the texts
        // that keep their size as well.
        EXPECT_LE(layout.contentWidth, 60.5f);
        EXPECT_LE(layout.contentHeight, 40.5f);
        EXPECT_EQ(text.fontSize() < 22.0f, c.shrinks);
    }
}

TEST_F(TextBestFitTest, ACountingTextShrinksAsItGrowsAndGrowsBackToItsLargestSize) {
    engine::Text& text = Label({60.0f, 40.0f}, 22.0f, engine::Text::HorizontalWrap::Overflow);
    text.gameObject().AddComponent<engine::TextBestFit>();
    text.SetText("9");
    RunFrames(1);
    EXPECT_FLOAT_EQ(text.fontSize(), 22.0f);
    text.SetText("999999");
    RunFrames(1);
    EXPECT_LT(text.fontSize(), 22.0f);
    // The current size is below 22 by now, so growing back to 22 shows that the upper bound is
    // remembered apart from fontSize().
    text.SetText("9");
    RunFrames(1);
    EXPECT_FLOAT_EQ(text.fontSize(), 22.0f);  // the authored size is the most it grows to
}

TEST_F(TextBestFitTest, StopsAtItsSmallestSize) {
    engine::Text& text = Label({20.0f, 10.0f}, 22.0f, engine::Text::HorizontalWrap::Overflow);
    text.gameObject().AddComponent<engine::TextBestFit>().minFontSize = 12.0f;
    text.SetText("1234567890");
    RunFrames(1);
    // Ten digits across 20 units would leave 2 units each, far less than size 12 needs, so the
    // lower bound wins over fitting the rect.
    EXPECT_FLOAT_EQ(text.fontSize(), 12.0f);
}
