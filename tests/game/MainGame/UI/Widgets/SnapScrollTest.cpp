/*
 * Checks a carousel that snaps a vertical scroll view to evenly spaced slots and shows the current
 * one at full size. Init works out the spacing and positions, a button click or a held pointer
 * chooses the index, and the scroll view then glides to that slot in one second. The index is held
 * between 0 and maxIndex on the way, so slots past the cap exist but cannot be chosen. Positions
 * here run from 0 for the first slot to 1 for the last.
 */
#include "game/MainGame/UI/Widgets/SnapScroll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game {
namespace {

class SnapScrollTest : public UiTest {
protected:
    SnapScrollTest() {
        scroll.viewport = &viewport;
        scroll.content = &content;
        scroll.horizontal = false;
        scroll.inertia = false;
        // Clamped movement without inertia leaves the content where the snapping puts it, so
        // positions can be compared closely.
        scroll.movementType = engine::ScrollRect::MovementType::Clamped;
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1.0f});
        content.SetSizeDelta({0, 1000});
        snap.scrollRect = &scroll;
    }

    void Build(int slots, int defaultSlotCount) {
        std::vector<engine::Weak<engine::RectTransform>> slotRects, buttonRects;
        for (int i = 0; i < slots; ++i) {
            slotRects.emplace_back(AddRect("Slot", &content.gameObject()));
            buttonRects.emplace_back(AddRect("Button", &root.gameObject()));
        }
        // The last argument ends up as maxIndex, the highest slot that may be chosen, and is
        // separate from the number of slots built.
        snap.Init(slotRects, buttonRects, defaultSlotCount);
    }

    float Scale(const std::vector<engine::Weak<engine::RectTransform>>& rects, int i) {
        return rects[i].Get()->transform().localScale().x;
    }

    engine::RectTransform& root = AddRect("Carousel", nullptr, {200, 200});
    engine::ScrollRect& scroll = root.gameObject().AddComponent<engine::ScrollRect>();
    SnapScroll& snap = root.gameObject().AddComponent<SnapScroll>();
    engine::RectTransform& viewport = AddRect("Viewport", &root.gameObject(), {200, 200});
    engine::RectTransform& content = AddRect("Content", &viewport.gameObject());
};

TEST_F(SnapScrollTest, InitSpacesThePositionsAndSizesTheCurrentSlotFull) {
    Build(5, 2);
    EXPECT_EQ(snap.maxIndex, 2);
    // Five slots have four gaps between them, so the spacing is 1 / 4.
    EXPECT_FLOAT_EQ(snap.distance, 0.25f);
    EXPECT_EQ(snap.positions, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(Scale(snap.slotRects, 0), 1.0f);
    EXPECT_FLOAT_EQ(Scale(snap.slotRects, 1), 0.8f);
    EXPECT_FLOAT_EQ(Scale(snap.buttonRects, 4), 0.8f);
}

TEST_F(SnapScrollTest, ButtonsGlideToTheirSlotInOneSecondAndNeverPastTheLastSelectable) {
    Build(5, 2);
    RunFrames(1);
    snap.OnButtonClick(4);
    // Slot 4 exists, but the click is capped at maxIndex 2, so the glide ends at 2 * 0.25 = 0.5.
    EXPECT_EQ(snap.CurrentIndex(), 2);
    Advance(0.5);
    EXPECT_GT(scroll.verticalNormalizedPosition(), 0.0f);
    Advance(0.5);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-4f);  // through the content's position
    EXPECT_FLOAT_EQ(Scale(snap.slotRects, 2), 1.0f);
    EXPECT_FLOAT_EQ(Scale(snap.slotRects, 0), 0.8f);
    snap.SetCurrentIndex(-3);
    EXPECT_EQ(snap.CurrentIndex(), 0);
}

TEST_F(SnapScrollTest, HoldingThePointerPicksTheSlotUnderTheScrollPositionCapped) {
    Build(5, 2);
    RunFrames(1);
    engine::Input::FeedPointer(0, 10, 10, true);
    RunFrames(1);
    struct Case {
        float scrolled;
        // The nearest slot wins, with borders halfway between positions: 0.26 is next to 0.25,
        // 0.45 next to 0.5, and 0.12 is just under the border at 0.125. At 0.9 the nearest is slot
        // 4, which is capped to 2.
        int current;
    } cases[] = {{0.26f, 1}, {0.45f, 2}, {0.9f, 2}, {0.12f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scrolled);
        scroll.SetVerticalNormalizedPosition(c.scrolled);
        RunFrames(1);
        EXPECT_EQ(snap.CurrentIndex(), c.current);
    }
    engine::Input::FeedPointer(0, 10, 10, false);
    // While the pointer is held the scroll position picks the index; once it is let go the index
    // drives the position, from 0.12 to slot 0 here.
    Advance(1.05);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f) << "glides onto slot 0 on release";
}

TEST_F(SnapScrollTest, OneSlotIsAFullRangeNotADivisionByZero) {
    Build(1, 0);
    // One slot has no gaps, and 1 / (1 - 1) would put a NaN or infinity into the scroll position,
    // so the spacing falls back to 1.
    EXPECT_FLOAT_EQ(snap.distance, 1.0f);
    ASSERT_EQ(snap.positions.size(), 1u);
    EXPECT_FLOAT_EQ(snap.positions[0], 0.0f);
    snap.OnButtonClick(0);
    Advance(1.05);
    EXPECT_FALSE(std::isnan(scroll.verticalNormalizedPosition()));
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace game
