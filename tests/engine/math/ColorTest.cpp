/*
 * Checks conversions between float colours, bytes, hex text and HSV, and the blending of colours.
 * Comparing as Color32 sidesteps the float rounding that parsing and scaling by 255 bring in.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, ParsesHexForms) {
    // In the short forms each digit is doubled, so 8 becomes 88 hex, which is 136. Without alpha
    // digits the colour is opaque, and the leading # may be left out.
    struct Case {
        const char* text;
        Color32 expected;
    } cases[] = {
        {"#FF8000", {255, 128, 0, 255}}, {"#ff800040", {255, 128, 0, 64}}, {"00FF00", {0, 255, 0, 255}},
        {"#F80", {255, 136, 0, 255}},    {"#F808", {255, 136, 0, 136}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Color> color = Color::FromHex(c.text);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(Color32(*color), c.expected);
    }
    // Covers no digits, a wrong digit count and non-hex letters. A name such as red is refused
    // here; FromHtml is the one that accepts names.
    for (const char* bad : {"", "#", "#12345", "#GG0000", "#1234567890", "red"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Color::FromHex(bad).has_value());
    }
    EXPECT_EQ(Color::FromHtml("Red"), Color::Red());
    EXPECT_EQ(Color::FromHtml("#0000FF"), Color::Blue());
}

TEST(ColorTest, HexAndBytesRoundTrip) {
    Color c = *Color::FromHex("#12AB7F80");
    EXPECT_EQ(c.ToHex(), "#12AB7F");
    EXPECT_EQ(c.ToHex(true), "#12AB7F80");
    // 2 clamps to FF, -1 to 00, and 0.5 * 255 = 127.5 rounds up to 80 hex.
    EXPECT_EQ(Color(2, -1, 0.5f, 1).ToHex(true), "#FF0080FF");  // clamped, rounded
    Color32 bytes = Color(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(bytes, Color32(51, 102, 153, 204));
    EXPECT_EQ(Color32(Color(bytes)), bytes);
}

TEST(ColorTest, BlendsAndTints) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4), Color::White());
    EXPECT_EQ(Color::Red() * Color(0.5f, 1, 1, 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(Color::White().WithAlpha(0), Color(1, 1, 1, 0));
    float h, s, v;
    Color(0.0f, 0.5f, 1.0f).ToHsv(h, s, v);
    // Blue is the largest channel, so the hue starts at 240 degrees; red minus green is -0.5,
    // which takes off 30. Hue is kept as a fraction of a full turn.
    EXPECT_FLOAT_EQ(h, 210.0f / 360.0f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    Color back = Color::FromHsv(h, s, v);
    EXPECT_NEAR(back.g, 0.5f, 1e-6f);
    EXPECT_NEAR(back.b, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
