/*
 * Tests the item info popup twice: in-process, by tapping objects by path and reading the view's
 * state, and through a scripted run that has to leave its screenshots behind. The in-process test
 * lets game time run after each tap before it looks at the result. The scripted test works without
 * the fixture, in a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/UI/ItemInfo/ItemInfoView.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/GameRun.h"

namespace {

constexpr const char* kInfo = "CoreGameplay/Canvas/InfoBar/Info";
constexpr const char* kQuestionMark = "CoreGameplay/Canvas/InfoBar/QuestionMark";

/// The shipped game: the info bar's "i" opens the selected item's chain.
class ItemInfoE2ETest : public GameRun {
protected:
    // Gives 0 when the heading or its layout element is missing, so a lost object can't pass for
    // the -1 expected of a short heading.
    float HeadingWidth() {
        engine::GameObject* heading = harness->world().FindByPath("CoreGameplay/Canvas/InfoBar/Heading");
        engine::LayoutElement* layout =
            heading == nullptr ? nullptr : heading->GetComponent<engine::LayoutElement>();
        return layout == nullptr ? 0.0f : layout->preferredWidth();
    }
    // A missing object or text component reads as an empty string, so the comparison fails instead
    // of dereferencing null.
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        engine::Text* text = object == nullptr ? nullptr : object->GetComponent<engine::Text>();
        return text == nullptr ? std::string() : text->text();
    }
};

TEST_F(ItemInfoE2ETest, TheInfoButtonOfASelectedSeedOpensTheFlowersWithTheUnseenLockedAndTheSourcesBelow) {
    EnterBoard();
    // With nothing selected the bar shows the question mark in place of the info button, so an
    // item has to be picked before kInfo is tapped.
    EXPECT_TRUE(Active(kQuestionMark));
    EXPECT_FALSE(Active(kInfo));

    // "Garden Basket (Lvl 1)" is long enough to take the heading's fixed width; "Seed (Lvl 1)" is not.
    TapPath("CoreGameplay/BoardParent/Board/Cell_0_3");
    harness->RunGameSeconds(0.3);
    EXPECT_FLOAT_EQ(HeadingWidth(), game::MiniInfoView::kLongHeadingWidth);
    TapPath("CoreGameplay/BoardParent/Board/Cell_0_0");
    harness->RunGameSeconds(0.3);
    // The basket was picked first, so -1 also shows that the fixed width is given up again for a
    // short heading.
    EXPECT_FLOAT_EQ(HeadingWidth(), -1.0f);
    EXPECT_FALSE(Active(kQuestionMark));
    TapPath(kInfo);
    harness->RunGameSeconds(1.2);
    game::ItemInfoView* popup = game::GameplayUIManager::GetView<game::ItemInfoView>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(TextAt("GameplayCanvas/ItemInfoView/Panel/Header"), "Flowers");
    EXPECT_EQ(TextAt("GameplayCanvas/ItemInfoView/Panel/Level"), "Level 1");
    EXPECT_EQ(TextAt("GameplayCanvas/ItemInfoView/Panel/BottomText"), "Source");
    // Entries count from 0, so the level 1 seed is entry 0, and the selection marker must have
    // been parented to it.
    game::DiscoveryInfoHolder* seed = popup->_discoveryItems[0].Get();
    EXPECT_FALSE(seed->IsLocked());
    EXPECT_EQ(popup->selectionTransform.Get()->parent(), &seed->gameObject());
    EXPECT_TRUE(popup->_discoveryItems[7].Get()->IsLocked());  // nobody has made a bouquet yet
    EXPECT_TRUE(Active("GameplayCanvas/ItemInfoView/Panel/Row/Content/Item0"));
}

TEST(ItemInfoScriptTest, TheScriptOpensThePopupFromTheBarItsRowAndAnOrder) {
    namespace fs = std::filesystem;
    engine::TempFolder data;
    ScriptRun run = RunScript("item-info.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"info-bar-empty.png", "info-bar.png", "info-seed.png", "info-basket.png",
                             "info-order.png", "info-closed.png", "info-bar-chest.png",
                             "info-bar-countdown.png", "info-bar-undo.png", "info-bar-undone.png"}) {
        SCOPED_TRACE(shot);
        // Has to be fatal: file_size throws for a file that doesn't exist.
        ASSERT_TRUE(fs::exists(data.Path() / shot));
        // The size floor catches an empty or cut-off file but says nothing about what the picture
        // shows.
        EXPECT_GT(fs::file_size(data.Path() / shot), 1000u);
    }
}

}  // namespace
