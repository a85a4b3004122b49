/*
 * Checks three fill bars that turn an amount into geometry: two move the right edge of a stretched
 * rectangle, the third sets its size along one axis. They treat values outside 0 to 1 differently,
 * so the tables include amounts below, within and above that range. UIPerfectFill stores the
 * clamped amount, while UIPerfectFill2 stores what it was given and clamps while drawing.
 */
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/MainGame/UI/Widgets/RectFillBar.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill2.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game {
namespace {

// The bars share one stretched rectangle whose right offset they move.
class UIPerfectFillTest : public UiTest {
protected:
    UIPerfectFillTest() {
        bar.SetStretch();
        // The vertical offset is not zero, so a fill that overwrote it while moving the right edge
        // would be noticed.
        bar.SetOffsetMax({0.0f, -5.0f});
    }

    engine::RectTransform& bar = AddRect("Bar", nullptr, {0, 0});
};

TEST_F(UIPerfectFillTest, UIPerfectFillClampsToTheMinimumAndMovesTheRightEdge) {
    UIPerfectFill& fill = bar.gameObject().AddComponent<UIPerfectFill>();
    fill.totalWidth = 300.0f;
    fill.rightClamp = 20.0f;
    fill.SetMinFill(0.1f);
    struct Case {
        float amount;
        float stored;
        float rightX;
    } cases[] = {
        {0.0f, 0.1f, -272.0f},  // the minimum shows for an empty bar
        {0.5f, 0.5f, -160.0f},
        {1.0f, 1.0f, -20.0f},
        {3.0f, 1.0f, -20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        fill.Fill(c.amount);
        EXPECT_FLOAT_EQ(fill.FillValue(), c.stored);
        EXPECT_FLOAT_EQ(bar.offsetMax().x, c.rightX);
        EXPECT_FLOAT_EQ(bar.offsetMax().y, -5.0f);
    }
}

TEST_F(UIPerfectFillTest, UIPerfectFill2KeepsTheAmountButDrawsItClamped) {
    UIPerfectFill2& fill = bar.gameObject().AddComponent<UIPerfectFill2>();
    fill.totalWidth = 200.0f;
    fill.zero = 10.0f;
    struct Case {
        float amount;
        float rightX;
    } cases[] = {{-0.5f, 9.0f}, {0.5f, 104.0f}, {1.5f, 199.0f}};  // minusOne is added
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        fill.Fill(c.amount);
        EXPECT_FLOAT_EQ(fill.fill, c.amount);
        EXPECT_FLOAT_EQ(bar.offsetMax().x, c.rightX);
    }
}

TEST_F(UIPerfectFillTest, UIPerfectFill2WritesTheLabelAndShowsAMaximumOfZeroAsFull) {
    UIPerfectFill2& fill = bar.gameObject().AddComponent<UIPerfectFill2>();
    engine::Text& label = AddRect("Label").gameObject().AddComponent<engine::Text>();
    fill.SetFillValue(&label, 3, 12);
    EXPECT_FLOAT_EQ(fill.fill, 0.25f);
    EXPECT_EQ(label.text(), "3/12");
    // Zero of zero has no ratio; it is taken as full, so there is no division.
    fill.SetFillValue(&label, 0, 0);
    EXPECT_FLOAT_EQ(fill.fill, 1.0f);
    EXPECT_EQ(label.text(), "0/0");
}

TEST_F(UIPerfectFillTest, RectFillBarSizesAlongItsAxisWithinTheMinimum) {
    engine::RectTransform& strip = AddRect("Strip", nullptr, {10, 40});
    RectFillBar& fill = strip.gameObject().AddComponent<RectFillBar>();
    fill.axis = engine::RectTransform::Axis::Vertical;
    fill.fillSize = 200.0f;
    fill.minimumFillAmount = 0.2f;
    struct Case {
        float amount;
        float height;
    } cases[] = {{0.0f, 40.0f}, {0.75f, 150.0f}, {2.0f, 200.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        fill.Fill(c.amount);
        EXPECT_FLOAT_EQ(strip.size().y, c.height);
        EXPECT_FLOAT_EQ(strip.size().x, 10.0f);
    }
}

}  // namespace
}  // namespace game
