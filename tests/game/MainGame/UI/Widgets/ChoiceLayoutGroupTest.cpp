/*
 * Lays out five small children in a 300 by 400 group and checks where the cells end up. The
 * fixture builds the group and its children, a test adjusts columns, alignment or active flags,
 * and a forced rebuild applies the layout at once. Positions are then read through TopLeft, which
 * turns pivot-based coordinates into distances from the group's top-left corner.
 */
#include "game/MainGame/UI/Widgets/ChoiceLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game {
namespace {

class ChoiceLayoutGroupTest : public UiTest {
protected:
    ChoiceLayoutGroupTest() {
        for (int i = 0; i < 5; ++i)
            children.push_back(&AddRect("Choice", &groupRect.gameObject(), {10, 10}));
    }

    // Left and top edges of a child within the group (top measured downwards).
    engine::Vector2 TopLeft(int i) {
        engine::Rect rect = children[i]->rect();
        engine::Vector3 local = children[i]->transform().localPosition();
        float groupTop = groupRect.rect().yMax();
        float groupLeft = groupRect.rect().xMin();
        return {local.x + rect.xMin() - groupLeft, groupTop - (local.y + rect.yMax())};
    }

    engine::RectTransform& groupRect = AddRect("Choices", nullptr, {300, 400});
    ChoiceLayoutGroup& group = groupRect.gameObject().AddComponent<ChoiceLayoutGroup>();
    std::vector<engine::RectTransform*> children;
};

TEST_F(ChoiceLayoutGroupTest, SquareCellsInRowsWithTheLastRowCentredAndInactiveChildrenSkipped) {
    children[2]->gameObject().SetActive(false);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
    struct Case {
        int child;
        engine::Vector2 topLeft;
    } cases[] = {{0, {0, 0}}, {1, {100, 0}}, {3, {200, 0}}, {4, {100, 100}}};  // 4 active: 3 + 1 centred
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        EXPECT_NEAR(TopLeft(c.child).x, c.topLeft.x, 1e-3f);
        EXPECT_NEAR(TopLeft(c.child).y, c.topLeft.y, 1e-3f);
        EXPECT_FLOAT_EQ(children[c.child]->size().x, 100.0f);
        EXPECT_FLOAT_EQ(children[c.child]->size().y, 100.0f);
    }
    // Two rows of 100; the inactive child adds nothing to the height.
    EXPECT_FLOAT_EQ(group.preferredHeight(), 200.0f);
    EXPECT_FLOAT_EQ(group.preferredWidth(), 300.0f);
    EXPECT_FLOAT_EQ(group.flexibleHeight(), -1.0f);
}

TEST_F(ChoiceLayoutGroupTest, LowerAlignmentBuildsRowsFromTheBottom) {
    group.columns = 2;
    group.SetChildAlignment(engine::TextAnchor::LowerCenter);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
    // Cells of 150 in a 400 high group: rows at 250, 100 and -50 from the top.
    EXPECT_NEAR(TopLeft(0).y, 250.0f, 1e-3f);
    EXPECT_NEAR(TopLeft(2).y, 100.0f, 1e-3f);
    EXPECT_NEAR(TopLeft(4).y, -50.0f, 1e-3f);
    // Five children in two columns leave child 4 alone in its row, centred at (300 - 150) / 2 =
    // 75.
    EXPECT_NEAR(TopLeft(4).x, 75.0f, 1e-3f);
}

}  // namespace
}  // namespace game
