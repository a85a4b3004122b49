/*
 * Checks how tagged text becomes styled runs, and how its visible characters are counted and cut.
 * Parse starts from a base style, and each run carries the look of the tags open around it. The
 * counting calls skip tags, take a sprite as one character and count code points, not bytes.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include "engine/render/Utf8.h"

namespace engine {
namespace {

const TextStyle kBase{20.0f, Color::White(), false, false};

TEST(RichTextTest, NestedTagsMakeRunsWithTheirLook) {
    std::vector<TextRun> runs =
        RichText::Parse("a<b>b<size=40>c</size><color=#FF000080>d</color></b><i>e</i>", kBase);
    // An ASSERT, because the indexing below would read past the end if runs were missing.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[2].size, 40.0f);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].size, 20.0f);  // </size> went back to the base
    // The last two hex digits are alpha: 80 is 128.
    EXPECT_EQ(Color32(runs[3].colour), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(runs[4].text, "e");
    EXPECT_TRUE(runs[4].italic);
    EXPECT_FALSE(runs[4].bold);
    EXPECT_EQ(runs[4].colour, Color::White());
}

TEST(RichTextTest, SpritesAreRunsOfTheirOwn) {
    std::vector<TextRun> runs = RichText::Parse("x<sprite=3>y<sprite=0>", kBase);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "x");
    EXPECT_EQ(runs[1].spriteIndex, 3);
    EXPECT_TRUE(runs[1].text.empty());
    EXPECT_EQ(runs[2].text, "y");
    // Index 0 is a real sprite, so it cannot be used to mean that a run has none.
    EXPECT_EQ(runs[3].spriteIndex, 0);
    EXPECT_EQ(RichText::VisibleLength("x<sprite=3>y"), 3);
}

TEST(RichTextTest, TagsThatDoNotReadStayLiteral) {
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"<foo>bar</foo>", "<foo>bar</foo>"},
        {"a < b > c", "a < b > c"},
        {"<color=#12>x</color>", "<color=#12>x"},  // a bad value leaves the tag; the stray close is consumed
        {"<size=big>x", "<size=big>x"},
        {"<sprite=-1>", "<sprite=-1>"},
        {"5 <3", "5 <3"},
        {"<>", "<>"},
        {"<b>open", "open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::StripTags(c.text), c.shown);
    }
}

TEST(RichTextTest, EscapedPlayerTextCannotInjectTags) {
    // The name contains the closing tag of the noparse wrapper, so wrapping alone would let the
    // rest of it act as tags.
    const std::string playerName = "<color=#FF0000>Bob</noparse><b>";
    std::string text = "Hi <b>" + RichText::Escape(playerName) + "</b>!";
    std::vector<TextRun> runs = RichText::Parse(text, kBase);
    std::string shown;
    // Escaping may split the name into several runs, so they are joined before comparing; each
    // piece must keep the bold set around the name.
    for (const TextRun& run : runs) {
        shown += run.text;
        EXPECT_EQ(run.colour, Color::White());
        EXPECT_EQ(run.bold, run.text != "Hi " && run.text != "!");
    }
    EXPECT_EQ(shown, "Hi " + playerName + "!");
    EXPECT_EQ(RichText::VisibleLength(text), Utf8Length("Hi " + playerName + "!"));
}

TEST(RichTextTest, CodePointsNotBytes) {
    struct Case {
        const char* text;
        int length;
    } cases[] = {
        {"", 0}, {"abc", 3}, {"é", 1}, {"🌸", 1}, {"a🌸é", 3}, {"\xC3", 1},  // a cut sequence counts once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8Length(c.text), c.length);
    }
    // The cut falls after the flower's four bytes, 5 bytes in, and never inside it.
    EXPECT_EQ(Utf8Prefix("a🌸é!", 2), "a🌸");
    EXPECT_EQ(Utf8Prefix("é", 5), "é");
}

TEST(RichTextTest, VisiblePrefixKeepsTagsAndCountsCodePoints) {
    const std::string text = "<color=red>é🌸</color><sprite=1><b>xy</b>";
    struct Case {
        int count;
        const char* prefix;
    } cases[] = {
        {0, ""},
        {1, "<color=red>é"},
        {2, "<color=red>é🌸</color>"},
        {3, "<color=red>é🌸</color><sprite=1>"},
        {4, "<color=red>é🌸</color><sprite=1><b>x"},
        {9, "<color=red>é🌸</color><sprite=1><b>xy</b>"},
    };
    // Closing tags right after the last counted character are kept, as </color> is at 2, while an
    // opening tag waits for the next one: <b> appears at 4, not at 3. The text has 5 visible
    // characters, so 9 returns it whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(RichText::VisiblePrefix(text, c.count), c.prefix);
    }
    // Inside noparse a bare < counts as one character, and the cut text still gets its closing
    // tag.
    EXPECT_EQ(RichText::VisiblePrefix(RichText::Escape("<<"), 1), "<noparse><</noparse>");
}

}  // namespace
}  // namespace engine
