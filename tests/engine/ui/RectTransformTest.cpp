/*
 * Checks how a rect is laid out from its anchors, pivot, anchored position and size delta, and how
 * screen points map back into it. The tests build small hierarchies with AddRect and read the
 * results from the getters. Expected values can be worked out by hand, taking the parent's centre
 * as origin with y pointing up. The screen point test also puts a CanvasScaler and a quarter turn
 * between pixels and local units.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRect) {
    RectTransform& parent = AddRect("Parent", nullptr, {400.0f, 200.0f});
    // The parent spans -200..200 by -100..100. In the top-left case the anchor is (-200, 100), the
    // anchored position puts the pivot at (-195, 95), and the rect's centre lies (25, -15) from
    // there, which gives (-170, 80).
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;            // local
        Vector2 localCentre;  // rect centre in the parent's space
    } cases[] = {
        {"point centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {50, 30},
         {-25, -15, 50, 30},
         {10, 20}},
        {"point top-left, pivot corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {5, -5},
         {50, 30},
         {0, -30, 50, 30},
         {-170, 80}},
        {"full stretch, inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {0, 0}},
        {"horizontal stretch at bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {0, 40},
         {-200, 0, 400, 40},
         {0, -70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& child = AddRect(c.name, &parent.gameObject());
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchored);
        EXPECT_EQ(child.rect(), c.rect);
        // The local position is that of the pivot and rect() is measured from the pivot, so their
        // sum is the centre in the parent's space. This holds only while the child is neither
        // turned nor scaled.
        engine::Vector3 centre = child.transform().localPosition() +
                                 engine::Vector3{child.rect().center().x, child.rect().center().y, 0.0f};
        EXPECT_FLOAT_EQ(centre.x, c.localCentre.x);
        EXPECT_FLOAT_EQ(centre.y, c.localCentre.y);
    }
}

TEST_F(RectTransformTest, OffsetsRoundTripAndKeepTheOtherCorner) {
    RectTransform& parent = AddRect("Parent", nullptr, {400.0f, 200.0f});
    RectTransform& child = AddRect("Child", &parent.gameObject());
    child.SetStretch({10, 20}, {-30, -40});
    EXPECT_EQ(child.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child.offsetMax(), (Vector2{-30, -40}));
    // 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140; upper offsets are negative when they point
    // inwards.
    EXPECT_EQ(child.rect().size(), (Vector2{360, 140}));
    // Moving the right edge leaves the left edge where it was.
    child.SetOffsetMax({-50, -40});
    EXPECT_EQ(child.offsetMin(), (Vector2{10, 20}));
    EXPECT_FLOAT_EQ(child.rect().width, 340.0f);
    child.SetPivot({0.0f, 1.0f});  // the anchored position stays, so offsets follow the pivot
    // Size delta is offsetMax minus offsetMin: -50 - 10 and -40 - 20.
    EXPECT_EQ(child.sizeDelta(), (Vector2{-60, -60}));
}

TEST_F(RectTransformTest, ResizingAParentKeepsChildAnchoredPositions) {
    RectTransform& parent = AddRect("Parent", nullptr, {200.0f, 200.0f});
    RectTransform& child = AddRect("Child", &parent.gameObject(), {20, 20});
    child.SetAnchors({1, 1}, {1, 1});
    child.SetAnchoredPosition({-10, -10});
    parent.SetSizeDelta({400.0f, 100.0f});
    EXPECT_EQ(child.anchoredPosition(), (Vector2{-10, -10}));
    engine::Vector3 world = child.transform().position();
    engine::Vector3 parentWorld = parent.transform().position();
    // The top right anchor of the 400 x 100 parent is (200, 50) from its centre; adding (-10, -10)
    // gives (190, 40).
    EXPECT_FLOAT_EQ(world.x - parentWorld.x, 190.0f);
    EXPECT_FLOAT_EQ(world.y - parentWorld.y, 40.0f);
}

TEST_F(RectTransformTest, ScreenPointsIntoScaledRotatedRects) {
    engine::CanvasScaler& scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {270.0f, 480.0f};  // canvas units are 2 pixels
    Refresh();
    EXPECT_EQ(canvasObject->GetComponent<RectTransform>()->size(), (Vector2{270, 480}));
    RectTransform& rect = AddRect("Rotated", nullptr, {40, 20});
    rect.SetAnchoredPosition({10, 0});
    rect.transform().SetLocalEulerAngles({0, 0, 90});
    // The rect's centre sits at screen (270 + 20, 480).
    Vector2 local;
    ASSERT_TRUE(
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {290, 500}, nullptr, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-3f);  // screen up is the rect's local +x after a quarter turn
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    // The 40 unit side now runs up the screen: 35 pixels up is 17.5 units, within the half width
    // of 20, while 30 pixels right is 15 units, beyond the half height of 10. Without the turn
    // both answers would swap.
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {290, 515}, nullptr));
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {320, 480}, nullptr));
}

TEST_F(RectTransformTest, SiblingOrderMovesWithFirstAndLast) {
    RectTransform& a = AddRect("A");
    RectTransform& b = AddRect("B");
    a.transform().SetAsLastSibling();
    // The order goes from A, B to B, A and then back to A, B.
    EXPECT_EQ(canvasObject->GetChild(1), &a.gameObject());
    b.transform().SetAsLastSibling();
    EXPECT_EQ(canvasObject->GetChild(0), &a.gameObject());
}
