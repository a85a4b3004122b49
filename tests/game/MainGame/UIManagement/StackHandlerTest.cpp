/*
 * Checks the stack of open views and the back key that closes them from the top. Views enter the
 * stack by being shown and leave it by being hidden, and each change is also reported as an
 * analytics event. The tests press the key through fed input, then compare the stack count, its
 * top entry, the active views and the log, including cases where entries and views no longer
 * match.
 */
#include "game/MainGame/UIManagement/StackHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/MainGame/UIManagement/ViewTestSupport.h"

namespace game::testing {
namespace {

class StackHandlerTest : public ViewFrameworkTest {
protected:
    // Both views are built after the base fixture's constructor, so the stack handler exists
    // before either of them. They start closed and enter the stack only when a test shows them.
    SettingsTestView& settings = View<SettingsTestView>("Settings");
    ShopTestView& shop = View<ShopTestView>("Shop");
};

TEST_F(StackHandlerTest, TwoBackKeysCloseTwoStackedViewsTopFirstAndReportEachChange) {
    settings.ShowView();
    shop.ShowView();
    ASSERT_EQ(stack->StackCount(), 2);

    PressBack();
    EXPECT_FALSE(shop.IsActive());
    EXPECT_TRUE(settings.IsActive());
    PressBack();
    EXPECT_FALSE(settings.IsActive());
    EXPECT_TRUE(stack->IsStackEmpty());

    const std::string settingsName = engine::TypeNameOf(settings);
    const std::string shopName = engine::TypeNameOf(shop);
    EXPECT_EQ(settingsName, "game::testing::SettingsTestView");  // namespaces included
    // STACK_COUNT holds the count before the change, as text: the two adds report 0 and 1, and the
    // two removes report 2 and 1.
    std::vector<engine::json::Value> expected = {
        {{"event", "StackAdd"}, {"parameters", {{"POPUP_NAME", settingsName}, {"STACK_COUNT", "0"}}}},
        {{"event", "StackAdd"}, {"parameters", {{"POPUP_NAME", shopName}, {"STACK_COUNT", "1"}}}},
        {{"event", "StackRemove"}, {"parameters", {{"POPUP_NAME", shopName}, {"STACK_COUNT", "2"}}}},
        {{"event", "StackRemove"}, {"parameters", {{"POPUP_NAME", settingsName}, {"STACK_COUNT", "1"}}}},
    };
    EXPECT_EQ(Events(), expected);
}

TEST_F(StackHandlerTest, BackKeyActsOnlyWhileTheBlockCountIsExactlyZero) {
    settings.ShowView();
    // The count goes 1, 2, 1 here, so a single unblock does not undo two blocks.
    stack->BlockBackInteraction();
    stack->BlockBackInteraction();
    stack->UnblockBackInteraction();
    PressBack();
    EXPECT_TRUE(settings.IsActive());  // one block still held

    stack->UnblockBackInteraction();
    engine::LogCapture log;
    stack->UnblockBackInteraction();  // unbalanced: the count stays negative
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "You Messed Up Something in Blocking Back Interaction [Stack Handling]"));
    EXPECT_EQ(stack->BackBlockCount(), -1);
    PressBack();
    EXPECT_TRUE(settings.IsActive());

    stack->BlockBackInteraction();  // back to 0
    PressBack();
    EXPECT_FALSE(settings.IsActive());
}

TEST_F(StackHandlerTest, BackKeyOnAnEmptyStackOpensTheQuitPopupAndTheNextOneClosesIt) {
    PressBack();
    EXPECT_TRUE(quit->IsActive());
    EXPECT_TRUE(stack->IsInStack(*quit));
    PressBack();
    EXPECT_FALSE(quit->IsActive());
    EXPECT_TRUE(stack->IsStackEmpty());
}

TEST_F(StackHandlerTest, ClosingAViewUnderAnotherPopsTheTopEntryAndSaysSo) {
    settings.ShowView();
    shop.ShowView();
    engine::LogCapture log;
    settings.HideView();

    // Hiding the lower view removes one entry, but it is the top one, which belonged to the shop
    // view. The count drops from 2 to 1 and the entry left is that of the view just closed.
    EXPECT_EQ(stack->StackCount(), 1);
    // A view has several base classes, so it is cast to the interface the stack stores before the
    // pointers are compared.
    EXPECT_EQ(stack->Peek(), static_cast<IStackElement*>(&settings));  // the stale entry stays
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SettingsTestView closed while"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ShopTestView"));

    // Opening a shown view again pushes a second entry.
    shop.ShowView();
    EXPECT_EQ(stack->StackCount(), 2);
}

TEST_F(StackHandlerTest, CloseStackItemsAsksEveryEntryOnceTopFirst) {
    StubbornView& stubborn = View<StubbornView>("Stubborn");
    SettingsTestView& another = View<SettingsTestView>("AnotherSettings");
    stubborn.ShowView();
    settings.ShowView();
    shop.ShowView();
    another.ShowView();

    // The stack holds four entries with the stubborn view at the bottom. The other three close,
    // and the stubborn one is asked a single time, so a view that refuses cannot keep the loop
    // going.
    stack->CloseStackItems();

    EXPECT_FALSE(another.IsActive());
    EXPECT_FALSE(shop.IsActive());
    EXPECT_FALSE(settings.IsActive());
    EXPECT_EQ(stubborn.backClicks, 1);
    ASSERT_EQ(stack->StackCount(), 1);  // the view that did not close keeps its entry
    EXPECT_EQ(stack->Peek(), static_cast<IStackElement*>(&stubborn));
}

TEST_F(StackHandlerTest, BackKeyDropsTheEntryOfADestroyedViewAndThenReachesTheOneBelow) {
    settings.ShowView();
    shop.ShowView();
    // Destroying the object skips the hide call, so the shop's entry is still on top when the key
    // is pressed.
    engine::DestroyImmediate(shop.gameObject());
    engine::LogCapture log;

    // This press is used up by the stale entry: it is dropped with a warning and the view below
    // stays open until the next press.
    PressBack();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "destroyed view"));
    EXPECT_TRUE(settings.IsActive());
    PressBack();
    EXPECT_FALSE(settings.IsActive());
    EXPECT_TRUE(stack->IsStackEmpty());
}

}  // namespace
}  // namespace game::testing
