/*
 * Builds small canvases and checks which graphics a pointer at a screen point hits, and in what
 * order. Objects sit centred in their parents, so an offset from the screen centre decides what
 * lies under the point. Results are compared as whole lists, topmost first. Where a test changes
 * an object between calls, the next call must see the change with no frame run in between.
 */
#include "engine/ui/UiHitTest.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::Graphic;
using engine::Image;
using engine::Vector2;

class UiHitTestTest : public UiTest {
protected:
    Image& AddImage(const std::string& name, engine::GameObject* parent = nullptr,
                    Vector2 size = {100, 100}) {
        return AddRect(name, parent, size).gameObject().AddComponent<Image>();
    }
    Vector2 centre{270.0f, 480.0f};
};

// Front is the later sibling, so it precedes Back and everything under Back. Child is drawn over
// its own parent and lands between them. Decoration, made last, would lead the list if it were a
// target.
TEST_F(UiHitTestTest, LaterSiblingsComeFirstAndNonTargetsAreSkipped) {
    Image& back = AddImage("Back");
    Image& front = AddImage("Front");
    Image& child = AddImage("Child", &back.gameObject(), {10, 10});
    Image& decoration = AddImage("Decoration");
    decoration.raycastTarget = false;
    std::vector<Graphic*> hits = engine::UiHitTest::Raycast(*canvas, centre);
    EXPECT_EQ(hits, (std::vector<Graphic*>{&front, &child, &back}));
    front.gameObject().SetActive(false);
    // Only Back's Image is disabled. Its object stays active, so Child can still be hit.
    back.SetEnabled(false);
    EXPECT_EQ(engine::UiHitTest::Raycast(*canvas, centre), (std::vector<Graphic*>{&child}));
    EXPECT_TRUE(engine::UiHitTest::Raycast(*canvas, centre + Vector2{60, 0}).empty());
}

TEST_F(UiHitTestTest, GroupThatDoesNotBlockLetsPointersThrough) {
    Image& below = AddImage("Below");
    Image& panel = AddImage("Panel");
    AddImage("PanelChild", &panel.gameObject());
    // The flag on Panel also covers PanelChild, which has no group of its own.
    panel.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(engine::UiHitTest::Raycast(*canvas, centre), (std::vector<Graphic*>{&below}));
}

TEST_F(UiHitTestTest, MasksClipTheirChildrenAndCutoutsLetHolesThrough) {
    Image& target = AddImage("Target", nullptr, {40, 40});
    engine::RectTransform& viewport = AddRect("Viewport", nullptr, {50, 50});
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    Image& inside = AddImage("Row", &viewport.gameObject(), {300, 20});
    // Row reaches 150 to each side but the viewport only 25, so the point 100 to the right is
    // clipped; Target ends at 20.
    EXPECT_TRUE(engine::UiHitTest::Raycast(*canvas, centre + Vector2{100, 0}).empty());
    EXPECT_EQ(engine::UiHitTest::Raycast(*canvas, centre).front(), &inside);

    viewport.gameObject().SetActive(false);
    Image& dim = AddImage("Dim", nullptr, {540, 960});
    dim.gameObject().AddComponent<engine::CutoutMask>();
    // Hole is an Image as well, yet it is not reported at the centre: it marks where Dim lets the
    // pointer through to Target.
    AddImage("Hole", &dim.gameObject(), {40, 40});
    EXPECT_EQ(engine::UiHitTest::Raycast(*canvas, centre), (std::vector<Graphic*>{&target}));
    EXPECT_EQ(engine::UiHitTest::Raycast(*canvas, {10, 10}), (std::vector<Graphic*>{&dim}));
    std::vector<engine::Rect> pieces =
        engine::CutoutMask::Subtract({0, 0, 540, 960}, dim.GetComponent<engine::CutoutMask>()->HoleRects());
    float area = 0;
    for (const engine::Rect& r : pieces)
        area += r.width * r.height;
    // The full screen less the hole is 518400 - 1600 = 516800. A lone gap or overlap between the
    // pieces would change the sum.
    EXPECT_FLOAT_EQ(area, 540 * 960 - 40 * 40);
}

TEST_F(UiHitTestTest, CanvasesSortByOrderAndOrderChangesAtRunTime) {
    Image& low = AddImage("Low");
    engine::GameObject& top = engine::GameObject::Create("Top");
    top.AddComponent<engine::RectTransform>();
    engine::Canvas& topCanvas = top.AddComponent<engine::Canvas>();
    topCanvas.sortingOrder = 5;
    Image& high = AddImage("High", &top);
    EXPECT_EQ(engine::UiHitTest::RaycastAll(centre), (std::vector<Graphic*>{&high, &low}));
    // The order is read at the time of the call, so 10 against 5 swaps the canvases at once.
    canvas->sortingOrder = 10;
    EXPECT_EQ(engine::UiHitTest::RaycastAll(centre), (std::vector<Graphic*>{&low, &high}));
}
