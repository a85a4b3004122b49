/*
 * Checks how a scroll view brings a chosen entry into sight, both the target position it computes
 * and the move towards it. CenteredPosition turns an entry's place in the content into a
 * normalised scroll position, where y is 1 at the top and 0 at the bottom. CenterOnItem glides
 * there over a given time, and CenterOnItemWithoutAnimation goes there at once. The fixture wires
 * the scroll view by hand and pins content and entries to the top-left, so that an entry's place
 * is simply its distance from the top.
 */
#include "game/MainGame/UI/Widgets/ScrollRectEnsureVisible.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game {
namespace {

// A 200 x 200 viewport over a content of 200 x 1000, pivot and anchors at the
// top-left, so a child's local position is (x, -y from the top).
class ScrollRectEnsureVisibleTest : public UiTest {
protected:
    ScrollRectEnsureVisibleTest() {
        scroll.viewport = &viewport;
        scroll.content = &content;
        scroll.horizontal = false;
        scroll.inertia = false;
        viewport.SetPointAnchors({0.5f, 0.5f}, {200, 200});
        SetContentSize({200, 1000});
        ensure._sr = &scroll;
        ensure._viewportTransform = &viewport;
        ensure._content = &content;
    }

    void SetContentSize(engine::Vector2 size) {
        // With both anchors on one point the size delta is the size itself. The position is reset
        // too, so a resized content starts from its top.
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        content.SetSizeDelta(size);
        content.SetAnchoredPosition({0, 0});
    }

    engine::RectTransform& Entry(float top) {
        engine::RectTransform& entry = AddRect("Entry", &content.gameObject(), {200, 100});
        entry.SetAnchors({0, 1}, {0, 1});
        entry.SetPivot({0, 1});
        entry.SetAnchoredPosition({0, -top});
        return entry;
    }

    engine::RectTransform& root = AddRect("Scroll", nullptr, {200, 200});
    engine::ScrollRect& scroll = root.gameObject().AddComponent<engine::ScrollRect>();
    ScrollRectEnsureVisible& ensure = root.gameObject().AddComponent<ScrollRectEnsureVisible>();
    engine::RectTransform& viewport = AddRect("Viewport", &root.gameObject());
    engine::RectTransform& content = AddRect("Content", &viewport.gameObject());
};

TEST_F(ScrollRectEnsureVisibleTest, CentredPositionFollowsTheEntryDownTheContent) {
    // b = 1 - clamp01((-top + 25) / -900); y = clamp01(b + 0.1 b)
    struct Case {
        float top;
        float y;
    } cases[] = {{0.0f, 1.0f}, {500.0f, (1.0f - 475.0f / 900.0f) * 1.1f}, {950.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        engine::Vector2 p = ensure.CenteredPosition(Entry(c.top));
        EXPECT_NEAR(p.y, c.y, 1e-4f);
    }
}

TEST_F(ScrollRectEnsureVisibleTest, EmptyOrHalfViewportContentStaysAtTheStart) {
    struct Case {
        engine::Vector2 size;
    } cases[] = {{{0, 0}}, {{100, 100}}, {{100, 0}}, {{0, 100}}};  // 100 = half the viewport
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.x * 1000 + c.size.y);
        SetContentSize(c.size);
        engine::Vector2 p = ensure.CenteredPosition(Entry(0.0f));
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
        EXPECT_FLOAT_EQ(p.x, 0.0f);
        EXPECT_FLOAT_EQ(p.y, 1.0f);
    }
}

TEST_F(ScrollRectEnsureVisibleTest, CenterOnItemGlidesOverItsDurationAndLogsWhenAsked) {
    RunFrames(1);  // Start gives the empty curve its straight line
    engine::RectTransform& entry = Entry(500.0f);
    engine::Vector2 target = ensure.CenteredPosition(entry);
    ensure.Log = true;
    engine::LogCapture log;
    ensure.CenterOnItem(entry, 0.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Updating scrollrect for item: Entry"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Mask half size [(100.00, 100.00)]"));
    Advance(0.25);
    // Halfway through the glide the position is halfway from the top to the target, as the curve
    // is straight; the tolerance allows for whole frames. At the full duration it must match the
    // target exactly.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f + (target.y - 1.0f) * 0.5f, 0.02f);
    Advance(0.25);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), target.y);

    ensure.CenterOnItemWithoutAnimation(Entry(0.0f));
    // No time passes before this check, so the jump is immediate.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace game
