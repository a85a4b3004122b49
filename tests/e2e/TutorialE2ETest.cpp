#include <gtest/gtest.h>

#include <string>

#include "engine/world/Collider2D.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Orders/OrderItemView.h"
#include "game/MainGame/Systems/Orders/OrderView.h"
#include "game/MainGame/Tutorial/Helpers/TutorialItemInfoHelper.h"
#include "game/MainGame/Tutorial/Helpers/TutorialOrderFinder.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/ItemInfo/ItemInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/e2e/GameRun.h"

namespace {

constexpr const char* kCells = "CoreGameplay/BoardParent/Board/";
constexpr const char* kStage = "TutorialCanvas/TutorialStage/";

/// A new player's game with its tutorials on, brought to the opening
/// tutorial's merge step: the pair of seeds lit, the hand on the seed to drag.
class TutorialE2ETest : public GameRun {
protected:
    TutorialE2ETest() : GameRun(true, true) {}

    void ToTheMergeStep() {
        ASSERT_TRUE(RunUntil([&] { return Active(std::string(kStage) + "ChatView"); }, 20.0));
        harness->RunGameSeconds(1.0);
        harness->Tap({270.0f, 300.0f});
        harness->RunGameSeconds(2.5);
        ASSERT_TRUE(Waiting());
    }
    bool Waiting() { return Active(std::string(kStage) + "Background/BoardHighlighter"); }
    game::Cell* CellAt(int row, int column) {
        game::BoardManager* board = game::BoardManager::Instance();
        return board == nullptr ? nullptr : board->GetSellByRowAndColumn(row, column);
    }
    std::string ItemAt(int row, int column) {
        game::Cell* cell = CellAt(row, column);
        return cell == nullptr || cell->GetBaseItem() == nullptr ? "" : cell->GetBaseItem()->ItemId();
    }
    /// The row and column of a seed other than the lit pair's.
    std::string ThirdSeed() {
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 7; ++column)
                if ((row != 0 || column > 1) && ItemAt(row, column) == "L1_Seed")
                    return "Cell_" + std::to_string(row) + "_" + std::to_string(column);
        return "";
    }
    void Drag(const std::string& from, const std::string& to) {
        ASSERT_TRUE(
            harness
                ->Run({R"({"op":"drag","from":")" + std::string(kCells) + from + R"(","to":)" + to + "}",
                       R"({"op":"wait","seconds":1.5})"})
                .ok);
    }
    static std::string Cell(const std::string& name) { return "\"" + std::string(kCells) + name + "\""; }
};

TEST_F(TutorialE2ETest, TheMergeStepWaitsThroughADropOnAThirdSeedAndADragOffTheBoard) {
    ToTheMergeStep();
    const std::string third = ThirdSeed();
    ASSERT_FALSE(third.empty());

    // Off the board: the seed comes back to its cell; the mover then holds nothing.
    Drag("Cell_0_1", R"({"x":270,"y":20})");
    EXPECT_EQ(ItemAt(0, 1), "L1_Seed");
    EXPECT_TRUE(Waiting());

    // Onto the third seed, outside the light: the seed goes back and nothing merges; the step waits on.
    Drag("Cell_0_1", Cell(third));
    EXPECT_EQ(ItemAt(0, 1), "L1_Seed");
    EXPECT_EQ(ItemAt(0, 0), "L1_Seed");
    EXPECT_EQ(ItemAt(third[5] - '0', third[7] - '0'), "L1_Seed");
    EXPECT_TRUE(Waiting());
}

TEST_F(TutorialE2ETest, AMergeStepStoppedByForceFreesTheBoardAndTheBackKey) {
    ToTheMergeStep();
    game::TutorialManager::Instance()->StopTutorialForcefully(game::TutorialType::CoreIntroduction);
    harness->RunGameSeconds(0.5);
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(game::StackHandler::Instance()->BackBlockCount(), 0);
    // The lit pair no longer holds the board: a seed goes to any free cell.
    int row = 2, column = 0;
    while (column < 7 && !ItemAt(row, column).empty())
        ++column;
    ASSERT_LT(column, 7);
    Drag("Cell_0_1", Cell("Cell_2_" + std::to_string(column)));
    EXPECT_EQ(ItemAt(0, 1), "");
    EXPECT_EQ(ItemAt(row, column), "L1_Seed");
}

}  // namespace

namespace {

/// A player on the board with the tutorials off; the board's finders are
/// placed by hand, as a tutorial's content would place them.
class TutorialFindersE2ETest : public GameRun {
protected:
    void EnterBoard() {
        ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel/PlayButton"); }, 20.0));
        harness->RunGameSeconds(0.6);  // the home ignores taps for its first half second
        ASSERT_TRUE(harness->Run({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})"}).ok);
        ASSERT_TRUE(RunUntil([&] { return FirstOrderItem() != nullptr; }, 10.0));
        harness->RunGameSeconds(2.0);  // the cards come in one by one
    }
    static game::OrderItemView* FirstOrderItem() {
        auto* orders = game::CoreUIManager::GetView<game::GameOrdersView>();
        if (orders == nullptr || orders->OrderViewList().empty()) return nullptr;
        std::vector<game::OrderItemView*> items = orders->OrderViewList().front()->GetOrderItemsViews();
        return items.empty() ? nullptr : items.front();
    }

    // What a finder handed on last.
    struct Handed {
        int transforms = 0;
        engine::GameObject* transform = nullptr;
        std::function<void()> action;
    };
    static void Watch(game::TutorialEvent& transforms, game::TutorialEvent& actions, Handed& handed) {
        transforms.Add([&handed](const game::TutorialValue& value) {
            ++handed.transforms;
            handed.transform = game::TransformOf(value);
        });
        actions.Add([&handed](const game::TutorialValue& value) {
            if (const auto* action = std::get_if<std::function<void()>>(&value)) handed.action = *action;
        });
    }
};

TEST_F(TutorialFindersE2ETest, TheOrderFindersTapOpensTheItemsChainAndTheInfoHelpersTapFollowsItsSource) {
    EnterBoard();
    game::OrderItemView* asked = FirstOrderItem();
    ASSERT_NE(asked, nullptr);
    auto& finder = engine::GameObject::Create("OrderFinder").AddComponent<game::TutorialOrderFinder>();
    Handed order;
    Watch(finder.onAssignTransform, finder.onAssignTapAction, order);

    finder.orderId = "NoSuchItem";
    finder.SetTutorialOrder();  // no order asks for it: nothing is handed on
    EXPECT_EQ(order.transforms, 0);
    EXPECT_FALSE(order.action);

    finder.orderId = asked->itemId;
    finder.SetTutorialOrder();
    auto* orders = game::CoreUIManager::GetView<game::GameOrdersView>();
    EXPECT_EQ(order.transform, &orders->OrderViewList().front()->gameObject());
    ASSERT_TRUE(order.action);
    order.action();
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/ItemInfoView"); }, 5.0));
    auto* info = game::GameplayUIManager::GetView<game::ItemInfoView>();
    ASSERT_NE(info->_currentItemDataSo, nullptr);
    EXPECT_EQ(info->_currentItemDataSo->ItemId(), asked->itemId);

    auto& helper = engine::GameObject::Create("InfoHelper").AddComponent<game::TutorialItemInfoHelper>();
    Handed source;
    Watch(helper.onAssignTransform, helper.onAssignTapAction, source);
    helper.SetTutorialItemInfo();
    game::SimpleInfoHolder* holder = info->GetSourceInfoHolder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(source.transform, &holder->gameObject());
    ASSERT_TRUE(source.action);
    const std::string sourceId = holder->_itemId;  // the popup refills its holders when it reopens
    ASSERT_FALSE(sourceId.empty());
    harness->RunGameSeconds(1.0);
    source.action();
    ASSERT_TRUE(RunUntil(
        [&] { return info->_currentItemDataSo != nullptr && info->_currentItemDataSo->ItemId() == sourceId; },
        5.0));
    EXPECT_TRUE(info->_keepSelectedItemUnlocked);
}

}  // namespace
