/*
 * Builds small trees of rects, lets the layout groups arrange them and compares the result with
 * positions worked out by hand. The fixture supplies a 300 by 200 group with two children, and
 * each test adds the layout component it needs. Layout runs either at once through
 * ForceRebuildLayoutImmediate or in the frame's own pass through RunFrames, which the tests on
 * changes rely on. PlacedIn turns the outcome into distances from the group's top-left corner.
 * SquareCells shows that a group defined outside the engine works through the same hooks.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

namespace {

/// Child rect in the group's space as (left, top) from the group's top-left, and size.
struct Placed {
    float left, top, width, height;
};

// A rect is measured from its own pivot, so adding the child's local position brings its edges
// into the group's space. The y axis points up, hence top is the group's yMax minus the child's.
// With centred pivots, a child 40 wide at x = -120 in a group 300 wide gives -120 - 20 + 150 = 10.
// The child must be a direct child without scale or rotation.
Placed PlacedIn(const RectTransform& group, const RectTransform& child) {
    engine::Rect g = group.rect();
    engine::Vector3 p = child.transform().localPosition();
    engine::Rect c = child.rect();
    return {p.x + c.xMin() - g.xMin(), g.yMax() - (p.y + c.yMax()), c.width, c.height};
}

void ExpectPlaced(const RectTransform& group, const RectTransform& child, Placed want) {
    Placed got = PlacedIn(group, child);
    EXPECT_NEAR(got.left, want.left, 1e-3f);
    EXPECT_NEAR(got.top, want.top, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

}  // namespace

class LayoutGroupTest : public UiTest {
protected:
    // Members are initialised in declaration order, so the group has to stay ahead of the children
    // that name it as parent.
    RectTransform& group = AddRect("Group", nullptr, {300.0f, 200.0f});
    RectTransform& a = AddRect("A", &group.gameObject(), {40, 30});
    RectTransform& b = AddRect("B", &group.gameObject(), {60, 50});
};

TEST_F(LayoutGroupTest, HorizontalWithoutControlAlignsFixedChildren) {
    auto& layout = group.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // The order is left, right, top, bottom. The row needs 40 + 10 + 60 = 110 of the 270 pixels
    // left between the paddings, so 160 are spare: centring starts A at 10 + 80 = 90 and right
    // alignment at 10 + 160 = 170.
    layout.SetPadding({10, 20, 5, 15});
    layout.SetSpacing(10);
    struct Case {
        TextAnchor alignment;
        Placed a, b;
    } cases[] = {
        {TextAnchor::UpperLeft, {10, 5, 40, 30}, {60, 5, 60, 50}},
        {TextAnchor::MiddleCenter, {90, 80, 40, 30}, {140, 70, 60, 50}},
        {TextAnchor::LowerLeft, {10, 155, 40, 30}, {60, 135, 60, 50}},
        {TextAnchor::LowerCenter, {90, 155, 40, 30}, {140, 135, 60, 50}},
        {TextAnchor::LowerRight, {170, 155, 40, 30}, {220, 135, 60, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        layout.SetChildAlignment(c.alignment);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        ExpectPlaced(group, a, c.a);
        ExpectPlaced(group, b, c.b);
    }
}

TEST_F(LayoutGroupTest, VerticalForceExpandSharesSpaceByFlexibleAndPreferred) {
    auto& layout = group.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(20);
    a.gameObject().AddComponent<engine::LayoutElement>().SetPreferredHeight(40);
    auto& bElement = b.gameObject().AddComponent<engine::LayoutElement>();
    bElement.SetPreferredHeight(60);
    bElement.SetFlexibleHeight(3);  // with force expand, A counts 1: 80 spare pixels split 1:3
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectPlaced(group, a, {0, 0, 300, 60});
    ExpectPlaced(group, b, {0, 80, 300, 120});
    EXPECT_FLOAT_EQ(layout.preferredHeight(), 120.0f);

    layout.SetChildForceExpandHeight(false);
    // Takes back the flexible height of 3, so that B stays at its preferred 60. The column then
    // needs 40 + 20 + 60 = 120, and LowerCenter puts the 80 spare pixels above A.
    bElement.SetFlexibleHeight(-1);
    layout.SetChildAlignment(TextAnchor::LowerCenter);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectPlaced(group, a, {0, 80, 300, 40});
    ExpectPlaced(group, b, {0, 140, 300, 60});
}

TEST_F(LayoutGroupTest, InactiveAndIgnoringChildrenTakeNoSlot) {
    auto& layout = group.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetChildControlWidth(false);
    layout.SetChildForceExpandWidth(false);
    RectTransform& c = AddRect("C", &group.gameObject(), {10, 10});
    a.gameObject().SetActive(false);
    b.gameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // A slot kept for A or B would push C at least 40 to the right.
    EXPECT_NEAR(PlacedIn(group, c).left, 0.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheChosenCorner) {
    auto& grid = group.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({50, 40});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    RectTransform& c = AddRect("C", &group.gameObject());
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectPlaced(group, a, {0, 0, 50, 40});
    ExpectPlaced(group, b, {60, 0, 50, 40});
    // The third child wraps to the second row, at 40 + 10 = 50. Children take the cell size
    // whatever their own size was, and two rows prefer 2 * 40 + 10 = 90.
    ExpectPlaced(group, c, {0, 50, 50, 40});
    EXPECT_FLOAT_EQ(grid.preferredHeight(), 90.0f);

    // Filling now starts at the lower right: A is at 300 - 50 = 250 and 200 - 40 = 160, and the
    // next row lies above it, at 160 - 50 = 110. The alignment moves the whole block into that
    // corner as well.
    grid.SetStartCorner(engine::GridLayoutGroup::Corner::LowerRight);
    grid.SetChildAlignment(TextAnchor::LowerRight);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectPlaced(group, a, {250, 160, 50, 40});
    ExpectPlaced(group, c, {250, 110, 50, 40});
}

TEST_F(LayoutGroupTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
    auto& layout = group.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // Without height control the children keep their own heights, so the preferred height is the
    // sum of these, the spacing and the top and bottom padding.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetPadding({0, 0, 10, 10});
    layout.SetSpacing(5);
    auto& fitter = group.gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    RunFrames(1);  // the frame's layout pass does it
    EXPECT_FLOAT_EQ(group.rect().height, 10 + 30 + 5 + 50 + 10);
    AddRect("C", &group.gameObject(), {10, 25});
    RunFrames(1);  // a new child re-runs the layout by itself
    EXPECT_FLOAT_EQ(group.rect().height, 105 + 5 + 25);
}

TEST_F(LayoutGroupTest, AChangeIsLaidOutInTheTreeItEndsTheFrameIn) {
    // A fitted row that grows with its children, moved to another root object
    // in the frame one of them grew: the row's new tree lays it out.
    engine::GameObject& other = engine::GameObject::Create("Other");
    other.AddComponent<engine::RectTransform>().SetSizeDelta({540, 960});
    auto& row = group.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildControlWidth(false);
    row.SetChildForceExpandWidth(false);
    group.gameObject().AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    RunFrames(1);
    EXPECT_FLOAT_EQ(group.rect().width, 40 + 60);
    // The resize comes first, while the row still hangs under its old parent, and the move follows
    // before a layout pass has run. The next frame must still widen the row to 90 + 60.
    a.SetSizeDelta({90, 30});
    group.gameObject().SetParent(&other);
    RunFrames(1);
    EXPECT_FLOAT_EQ(group.rect().width, 90 + 60);
    EXPECT_NEAR(PlacedIn(group, b).left, 90.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, DisabledOrDestroyedGroupStopsArranging) {
    auto& layout = group.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetChildControlWidth(false);
    layout.SetChildForceExpandWidth(false);
    RunFrames(1);
    Placed before = PlacedIn(group, b);
    layout.SetEnabled(false);
    // With the group disabled, B stays at 40 although A now reaches to 140. Enabling the group
    // again is enough to have B placed at 140, without a forced rebuild.
    a.SetSizeDelta({140, 30});
    RunFrames(1);
    EXPECT_NEAR(PlacedIn(group, b).left, before.left, 1e-3f);
    layout.SetEnabled(true);
    RunFrames(1);
    EXPECT_NEAR(PlacedIn(group, b).left, 140.0f, 1e-3f);
    engine::Destroy(layout);
    // Lets the destruction take effect before A is resized. A group still at work would then move
    // B to 10.
    RunFrames(1);
    a.SetSizeDelta({10, 30});
    RunFrames(1);
    EXPECT_NEAR(PlacedIn(group, b).left, 140.0f, 1e-3f);
}

/// A game-defined group: square cells, a fixed number per row, through the hooks.
class SquareCells final : public engine::LayoutGroup {
public:
    // Used as a divisor, so it must not be 0.
    int columns = 3;
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        float width = rectTransform()->size().x;
        // Rounds up, so a partly filled row counts: 4 children in 3 columns give (4 + 3 - 1) / 3 =
        // 2 rows.
        int rows = (static_cast<int>(rectChildren().size()) + columns - 1) / columns;
        SetLayoutInputForAxis(width, width, -1, 0);
        // The height follows from the width, as the cells are square, so both axes are reported in
        // the horizontal step and the vertical override is left empty. For 300 pixels and 2 rows
        // that is 300 / 3 * 2 = 200.
        SetLayoutInputForAxis(width / columns * rows, width / columns * rows, -1, 1);
    }
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override { Place(); }
    void SetLayoutVertical() override { Place(); }

private:
    // Sets both axes and is called from both passes; the second call repeats the same placement if
    // the width has not changed. Child k goes to column k % columns and row k / columns, so with 3
    // columns k = 3 starts the second row.
    void Place() {
        float s = rectTransform()->size().x / columns;
        std::vector<RectTransform*> children = rectChildren();
        for (int k = 0; k < static_cast<int>(children.size()); ++k) {
            SetChildAlongAxis(*children[k], 0, s * (k % columns), s);
            SetChildAlongAxis(*children[k], 1, s * (k / columns), s);
        }
    }
};

TEST_F(LayoutGroupTest, GameDefinedGroupUsesTheHooks) {
    auto& cells = group.gameObject().AddComponent<SquareCells>();
    for (int i = 0; i < 2; ++i)
        AddRect("More", &group.gameObject());
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectPlaced(group, b, {100, 0, 100, 100});
    // Index 3 is the fourth child, after A, B and the first added one, and so the first to wrap.
    ExpectPlaced(group, *group.gameObject().GetChild(3)->GetComponent<RectTransform>(), {0, 100, 100, 100});
    EXPECT_FLOAT_EQ(cells.preferredHeight(), 200.0f);
}
