/*
 * Checks that the home screen's button column stacks its shown buttons from the top, closes the
 * gap of a hidden one, scrolls when they do not fit and shrinks those that are too wide. Each test
 * adds buttons through one helper and compares their top edges or the content height with sums of
 * heights and gaps. After a button is switched on or off, a frame has to run before positions are
 * read.
 */
#include "game/MainGame/UI/Home/HomeButtonColumn.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class HomeButtonColumnTest : public EngineWorldTest {
protected:
    HomeButtonColumnTest() {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({540.0f, 960.0f});
        canvas.AddComponent<engine::Canvas>();
        // 300 units tall: three 90-unit buttons and their gaps fit, a fourth does not.
        column = &HomeButtonColumn::Template(canvas, "Column", true, 100.0f, 560.0f);
    }

    // The size is set before the button is handed over, because the column works out its place and
    // scale from it. The column then becomes the parent through its content object.
    engine::GameObject& Button(const char* name, float height, float width = 100.0f) {
        engine::GameObject& button = engine::GameObject::Create(name);
        button.AddComponent<engine::RectTransform>().SetSizeDelta({width, height});
        column->Add(button);
        return button;
    }
    // The anchored position is taken as the button's centre, so half the height is added to reach
    // the top edge. The column's top is 0 and lower edges are negative. The scale is not counted,
    // so this suits unshrunk buttons.
    float TopOf(engine::GameObject& button) {
        engine::RectTransform* rect = button.GetComponent<engine::RectTransform>();
        return rect->anchoredPosition().y + rect->size().y / 2;
    }
    float ContentHeight() { return column->content->sizeDelta().y; }

    HomeButtonColumn* column = nullptr;
};

TEST_F(HomeButtonColumnTest, StacksTheShownButtonsFromTheTopInTheOrderAdded) {
    EXPECT_EQ(column->ShownCount(), 0);
    EXPECT_EQ(ContentHeight(), 0.0f);
    engine::GameObject& first = Button("First", 90.0f);
    engine::GameObject& second = Button("Second", 60.0f);
    engine::GameObject& third = Button("Third", 90.0f);
    EXPECT_EQ(second.transform().localScale(), engine::Vector3::One());
    EXPECT_EQ(&first.transform().parent()->gameObject(), &column->Content());
    EXPECT_FLOAT_EQ(TopOf(first), 0.0f);
    EXPECT_FLOAT_EQ(TopOf(second), -(90.0f + HomeButtonColumn::kSpacing));
    // Two buttons lie above the third, 90 + 60 = 150 units, with one gap after each.
    EXPECT_FLOAT_EQ(TopOf(third), -(150.0f + 2 * HomeButtonColumn::kSpacing));

    // A hidden button leaves no gap, and its place comes back when it shows again.
    second.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(column->ShownCount(), 2);
    EXPECT_FLOAT_EQ(TopOf(third), -(90.0f + HomeButtonColumn::kSpacing));
    EXPECT_FLOAT_EQ(ContentHeight(), 180.0f + HomeButtonColumn::kSpacing);
    second.SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(TopOf(third), -(150.0f + 2 * HomeButtonColumn::kSpacing));
}

TEST_F(HomeButtonColumnTest, MoreButtonsThanFitScrollInsteadOfLeavingTheColumn) {
    for (const char* name : {"A", "B", "C", "D", "E"})
        Button(name, 90.0f);
    RunFrames(1);
    engine::ScrollRect* scroll = column->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->ContentBounds().height, scroll->ViewBounds().height);
    // Five buttons have only four gaps between them; no gap follows the last.
    EXPECT_FLOAT_EQ(ContentHeight(), 5 * 90.0f + 4 * HomeButtonColumn::kSpacing);
    scroll->SetVerticalNormalizedPosition(0.0f);  // scrolled to the last button
    RunFrames(1);
    EXPECT_NEAR(scroll->ContentBounds().yMin(), scroll->ViewBounds().yMin(), 0.5f);
}

TEST_F(HomeButtonColumnTest, AButtonWiderThanTheColumnIsShrunkToItsWidth) {
    // Twice the column's width gives a scale of 0.5. The height shrinks with it, from 90 to 45,
    // and the next button has to start under the 45.
    engine::GameObject& wide = Button("Wide", 90.0f, 2 * HomeButtonColumn::kWidth);
    engine::GameObject& next = Button("Next", 60.0f);
    EXPECT_FLOAT_EQ(wide.transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(TopOf(next), -(45.0f + HomeButtonColumn::kSpacing));  // under its shrunk height
}

}  // namespace
}  // namespace game
