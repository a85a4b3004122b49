/*
 * Checks a fill bar that drives a slider and an optional "value/maximum" label, either at once
 * with SetFillValue or as a timed count with StartFillValue. A count starts from the value set
 * before it, so tests call SetFillValue first, then step time in eighths of a second. The callback
 * marks the end of a count and is tallied to show that it runs once.
 */
#include "game/MainGame/UI/Widgets/FillBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game {
namespace {

class FillBarTest : public UiTest {
protected:
    FillBarTest() { bar._slider = &slider; }

    engine::RectTransform& root = AddRect("Bar", nullptr, {300, 20});
    engine::Slider& slider = root.gameObject().AddComponent<engine::Slider>();
    FillBar& bar = root.gameObject().AddComponent<FillBar>();
    engine::Text& label = AddRect("Label").gameObject().AddComponent<engine::Text>();
};

TEST_F(FillBarTest, SetFillValueRoundsTheSliderUpInTheLabel) {
    slider.SetWholeNumbers(false);
    bar.SetFillValue(&label, 4, 9);
    EXPECT_FLOAT_EQ(slider.maxValue(), 9.0f);
    EXPECT_FLOAT_EQ(slider.value(), 4.0f);
    EXPECT_EQ(label.text(), "4/9");
    // This overload takes no label, so the text keeps its earlier numbers while the slider moves.
    bar.SetFillValue(7, 5);  // the slider clamps to its maximum
    EXPECT_FLOAT_EQ(slider.value(), 5.0f);
    EXPECT_EQ(label.text(), "4/9");
}

TEST_F(FillBarTest, CountsInEighthsOfASecondUpOrDownAndEndsOnTheTarget) {
    struct Case {
        int from;
        int to;
        std::vector<std::string> labels;  // after each 1/8 s
    } cases[] = {
        {3, 10, {"4/10", "5/10", "6/10", "7/10", "8/10", "9/10", "10/10"}},  // step ceil(7/8) = 1
        {10, 3, {"9/10", "8/10", "7/10", "6/10", "5/10", "4/10", "3/10"}},   // step floor(-7/8) = -1
        {0, 10, {"2/10", "4/10", "6/10", "8/10", "10/10"}},                  // step ceil(10/8) = 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        bar.SetFillValue(&label, c.from, 10);
        int ended = 0;
        bar.StartFillValue(&label, c.to, 10, [&] { ++ended; });
        for (const std::string& expected : c.labels) {
            // Checked before each tick, so the callback cannot come before the last label is due.
            EXPECT_EQ(ended, 0);
            Advance(0.125);
            EXPECT_EQ(label.text(), expected);
        }
        Advance(0.25);
        EXPECT_EQ(ended, 1);
        EXPECT_FLOAT_EQ(slider.value(), static_cast<float>(c.to));
    }
}

TEST_F(FillBarTest, ACountAlreadyAtItsTargetEndsAtOnce) {
    bar.SetFillValue(&label, 6, 10);
    int ended = 0;
    bar.StartFillValue(&label, 6, 10, [&] { ++ended; });
    // No time has passed, so the callback ran inside StartFillValue itself.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(label.text(), "6/10");
}

}  // namespace
}  // namespace game
