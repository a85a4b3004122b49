#include "app/Letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterboxTest, WindowPointsBecomeLogicalPointsWithYUp) {
    struct Case {
        int windowW, windowH;
        float wx, wy;  // window pixels, y down
        float lx, ly;  // logical pixels, y up
    } cases[] = {
        {540, 960, 0, 0, 0, 960},  // same size: top-left is the top of the screen
        {540, 960, 270, 480, 270, 480},  {1080, 1920, 1080, 1920, 540, 0},  // twice the size
        {1540, 960, 500, 0, 0, 960},  // wide window: 500-pixel bars left and right
        {1540, 960, 770, 480, 270, 480}, {1540, 960, 10, 480, 0, 480},  // on the left bar: held at the edge
        {540, 1960, 270, 500, 270, 960},                                // tall window: bars above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH << " at " << c.wx << "," << c.wy);
        app::Letterbox box(540, 960, c.windowW, c.windowH);
        engine::Vector2 p = box.ToLogical(c.wx, c.wy);
        EXPECT_NEAR(p.x, c.lx, 0.01f);
        EXPECT_NEAR(p.y, c.ly, 0.01f);
    }
    app::Letterbox wide(540, 960, 1540, 960);
    EXPECT_FALSE(wide.Inside(10, 480));
    EXPECT_TRUE(wide.Inside(770, 480));
}

}  // namespace
