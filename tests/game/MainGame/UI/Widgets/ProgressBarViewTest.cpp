/*
 * Builds a progress bar from its template and checks that its text and fill agree for a count over
 * a total and for a percentage.
 */
#include "game/MainGame/UI/Widgets/ProgressBarView.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class ProgressBarViewTest : public EngineWorldTest {};

TEST_F(ProgressBarViewTest, ShowsCurrentOverTotalOrAPercentage) {
    engine::GameObject& parent = engine::GameObject::Create("Bar");
    parent.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 20.0f});
    ProgressBarView& bar = ProgressBarView::Template(parent, 200.0f, 14.0f);
    struct Case {
        int current, total;
        const char* text;
        // A total of zero gives an empty bar instead of a division by zero. Past the total the
        // text keeps the real numbers, 7/5, while the fill stops at 1.
        float fill;
    } cases[] = {{0, 0, "0/0", 0.0f}, {3, 5, "3/5", 0.6f}, {7, 5, "7/5", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bar.SetProgress(c.current, c.total);
        EXPECT_EQ(bar._progressText.Get()->text(), c.text);
        EXPECT_FLOAT_EQ(bar.FillValue(), c.fill);
    }
    bar.SetProgress(3, 5);
    // The fill is drawn by pulling in its right edge: 3/5 of 200 is 120, which leaves 80 to take
    // off.
    EXPECT_FLOAT_EQ(bar._fill.Get()->GetComponent<engine::RectTransform>()->offsetMax().x, -80.0f);
    bar.SetPercentage(25);
    EXPECT_EQ(bar._progressText.Get()->text(), "25%");
    EXPECT_FLOAT_EQ(bar.FillValue(), 0.25f);
}

}  // namespace
}  // namespace game
