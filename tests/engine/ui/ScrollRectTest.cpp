/*
 * Drives a vertical scroll view by normalised position, drag events and velocity, and checks where
 * the content ends up. A 200 tall viewport shows 600 tall content, so the content's y runs from 0
 * with the top shown to 400 with the bottom shown. Drags go straight to the event handlers, while
 * the spring, inertia and change events need RunFrames.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/input/PointerEventData.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::RectTransform;
using engine::Vector2;

class ScrollRectTest : public UiTest {
protected:
    // The members below are initialised before this body runs, so the references are already
    // bound. With anchors and pivot on the top edge, a growing y moves the content up and reveals
    // what lies lower.
    ScrollRectTest() {
        scroll.viewport = &viewport;
        scroll.content = &content;
        scroll.horizontal = false;
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1.0f});
        content.SetSizeDelta({0, 600});
        content.SetAnchoredPosition({0, 0});  // top edge shown
    }

    void Drag(Vector2 from, Vector2 to) {
        engine::PointerEventData data;
        data.position = from;
        scroll.OnBeginDrag(data);
        data.position = to;
        scroll.OnDrag(data);
        scroll.OnEndDrag(data);
    }

    // Declaration order matters: scroll needs root, and content needs viewport as its parent.
    RectTransform& root = AddRect("Scroll", nullptr, {200, 200});
    engine::ScrollRect& scroll = root.gameObject().AddComponent<engine::ScrollRect>();
    RectTransform& viewport = AddRect("Viewport", &root.gameObject(), {200, 200});
    RectTransform& content = AddRect("Content", &viewport.gameObject());
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTheHiddenLength) {
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 400.0f);  // bottom edge shown
    scroll.SetVerticalNormalizedPosition(0.25f);
    // (1 - 0.25) * 400 = 300, as the normalised position counts up from the bottom.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 300.0f);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.25f);
    std::vector<Vector2> heard;
    engine::Subscription s = scroll.onValueChanged.Add([&](Vector2 p) { heard.push_back(p); });
    // One call is expected over all three frames: this one reports nothing, and the move to 0.5 is
    // heard once, not once per frame.
    RunFrames(1);
    scroll.SetVerticalNormalizedPosition(0.5f);
    RunFrames(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].y, 0.5f);
}

TEST_F(ScrollRectTest, ElasticOverscrollSpringsBackOverFrames) {
    RunFrames(1);
    Drag({270, 480}, {270, 380});  // pull the content down past its top
    float pulled = content.anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -100.0f);  // the rubber band gives less than the finger moved
    RunFrames(1);
    EXPECT_GT(content.anchoredPosition().y, pulled);
    EXPECT_LT(content.anchoredPosition().y, 0.0f);
    RunFrames(60);
    EXPECT_NEAR(content.anchoredPosition().y, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(scroll.velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdgeAndInertiaCarriesOn) {
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    Drag({270, 480}, {270, 300});
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0.0f);
    scroll.SetVelocity({0, 500});
    RunFrames(1);
    float first = content.anchoredPosition().y;
    EXPECT_GT(first, 0.0f);
    // However the content comes to rest, it may not pass 400, and the velocity must end at zero.
    RunFrames(300);
    EXPECT_LE(content.anchoredPosition().y, 400.0f + 1e-3f);
    EXPECT_FLOAT_EQ(scroll.velocity().y, 0.0f);
}
