/*
 * Checks the episode list: its cards, the row of characters and how both follow the save, the
 * device and a running download. A test builds the list over a small catalog, changes the save or
 * the downloader, and has the cards redrawn by SetSlotView, ShowView or a download event. Cards do
 * not watch the save, so a change made after Init needs such a redraw before it can be checked.
 * Episode numbers start at 1 and slotList at 0, so episode n is slotList[n - 1].
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceCharacterItem.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Managers/StoryManagerWorld.h"

namespace game {
namespace {

class ScenarioChoiceViewTest : public testing::StoryManagerWorld {
protected:
    // Builds the catalog before the view, because Init makes its cards from the catalog's entries.
    // The numbers in downloaded are the episodes already on the device.
    ScenarioChoiceView& MakeList(int entries, std::vector<int> downloaded) {
        Catalog(entries, std::move(downloaded));
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({540.0f, 960.0f});
        ScenarioChoiceView& view = ScenarioChoiceView::Template(canvas);
        view.Init();
        return view;
    }
    // Reads the button's own active flag, not that of its parents. A handle whose button is gone
    // counts as not shown.
    static bool Shown(const engine::Weak<engine::Button>& button) {
        return button.Get() != nullptr && button.Get()->gameObject().activeSelf();
    }
    // Unlocking also makes this the player's current episode, so tests that want the player
    // further on unlock the next one afterwards.
    void Complete(int scenario) {
        save->playerData.UnlockScenario(scenario);
        save->playerData.MarkScenarioComplete(scenario);
    }
};

TEST_F(ScenarioChoiceViewTest, InitMakesOneCardPerEntryBeforeTheTemplateCardAndASecondInitMakesNoMore) {
    ScenarioChoiceView& view = MakeList(5, {1});
    // Five entries plus the template card, which stays last as the "coming soon" card with
    // scenario index 0.
    ASSERT_EQ(view.slotList.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        ScenarioChoiceSlot* slot = view.slotList[i].Get();
        EXPECT_EQ(slot->slotIndexText.Get()->text(), "Episode " + std::to_string(i + 1));
        EXPECT_EQ(slot->slotTitleText.Get()->text(), "Scenario " + std::to_string(i + 1));
        EXPECT_EQ(slot->scenarioIndex, i + 1);
        EXPECT_EQ(slot->gameObject().GetSiblingIndex(), i);
    }
    EXPECT_EQ(view.slotList[5].Get()->slotTitleText.Get()->text(), ScenarioChoiceSlot::kComingSoonTitle);
    EXPECT_EQ(view.slotList[5].Get()->scenarioIndex, 0);
    // Cards are stacked downwards without overlapping.
    const float first = view.slotList[0].Get()->GetComponent<engine::RectTransform>()->anchoredPosition().y;
    const float second = view.slotList[1].Get()->GetComponent<engine::RectTransform>()->anchoredPosition().y;
    // Positions grow upwards, so a lower card has a smaller y. The gap must be at least one card
    // height.
    EXPECT_LE(second, first - ScenarioChoiceSlot::kHeight);

    view.Init();
    EXPECT_EQ(view.slotList.size(), 6u);
    EXPECT_EQ(view.slotParent.Get()->gameObject().childCount(), 6);
}

TEST_F(ScenarioChoiceViewTest, DownloadButtonShowsOnlyForAMissingEpisodeWhosePredecessorIsCompleted) {
    ScenarioChoiceView& view = MakeList(4, {1});
    Complete(1);  // episode 1 done; 2 and 3 not on the device, 3's predecessor not done
    save->playerData.UnlockScenario(2);
    manager->presentlyLoadedIndex = 2;
    // The cards were drawn in Init, before the save was changed, so they are refreshed here.
    for (int i = 0; i < 4; ++i)
        view.slotList[i].Get()->SetSlotView();
    struct Case {
        int episode;
        bool download;
    };
    // Episode 1 is on the device. Episode 2 is missing and 1 is completed, so it can be fetched.
    // Episode 3 is missing too, but 2 is only unlocked, and 4 waits on 3.
    for (Case c : std::vector<Case>{{1, false}, {2, true}, {3, false}, {4, false}})
        EXPECT_EQ(Shown(view.slotList[c.episode - 1].Get()->DownloadButton), c.download) << c.episode;

    catalog->GetScenarioData(2)->isDownloaded = true;
    Complete(2);
    view.slotList[2].Get()->SetSlotView();
    EXPECT_TRUE(Shown(view.slotList[2].Get()->DownloadButton));  // now that 2 is completed
    view.slotList[1].Get()->SetSlotView();
    EXPECT_FALSE(Shown(view.slotList[1].Get()->DownloadButton));  // on the device
}

// One episode for each state: 1 is completed, 2 is unlocked and on screen, and 3 is neither
// unlocked nor on the device.
TEST_F(ScenarioChoiceViewTest, CardStatesFollowTheSaveTheDeviceAndTheShownEpisode) {
    ScenarioChoiceView& view = MakeList(3, {1, 2});
    Complete(1);
    save->playerData.UnlockScenario(2);
    manager->presentlyLoadedIndex = 2;
    for (int i = 0; i < 3; ++i)
        view.slotList[i].Get()->SetSlotView();
    ScenarioChoiceSlot& done = *view.slotList[0].Get();
    ScenarioChoiceSlot& current = *view.slotList[1].Get();
    ScenarioChoiceSlot& locked = *view.slotList[2].Get();

    EXPECT_TRUE(Shown(done.VisitButton));
    EXPECT_TRUE(done.completedGo.Get()->activeSelf());
    EXPECT_TRUE(done.characterImage.Get()->gameObject().activeSelf());
    EXPECT_FALSE(done.lockObject.Get()->activeSelf());

    EXPECT_FALSE(Shown(current.VisitButton));  // not completed, and shown now
    EXPECT_TRUE(Shown(current.activeEnterButton));
    EXPECT_TRUE(current.inProgressGo.Get()->activeSelf());
    EXPECT_EQ(current.scenarioImage.Get()->color.r, 1.0f);

    EXPECT_TRUE(locked.lockObject.Get()->activeSelf());
    EXPECT_FALSE(Shown(locked.activeEnterButton));
    // A locked episode's picture is dimmed to half brightness, against 1.0 for the current one.
    EXPECT_EQ(locked.scenarioImage.Get()->color.r, 0.5f);
}

TEST_F(ScenarioChoiceViewTest, EnterLoadsThePlayersOwnEpisodeUnlessItIsTheOneShown) {
    ScenarioChoiceView& view = MakeList(3, {1, 2});
    Complete(1);
    save->playerData.UnlockScenario(2);
    manager->presentlyLoadedIndex = 2;
    engine::LogCapture log;
    // Card 2 is the episode on screen, so nothing loads.
    view.slotList[1].Get()->OnEnterClick();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Loading Scenario"));
    // Card 1 is not on screen, so a load starts, but of the player's own episode 2 and not of the
    // card's. The card's number only decides whether to load.
    view.slotList[0].Get()->OnEnterClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loading Scenario [2]"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Loading Scenario [1]"));
}

TEST_F(ScenarioChoiceViewTest, AScenarioLoadClosesTheOpenList) {
    ScenarioChoiceView& view = MakeList(2, {1, 2});
    view.ShowView();
    ASSERT_TRUE(view.IsActive());
    view.slotList[1].Get()->OnVisitClick();
    // No frame runs between the click and this check, so the list closes within the load call
    // itself.
    EXPECT_FALSE(view.IsActive());
    // The open list had registered an action for the load; it must be gone afterwards, or a later
    // load would call it again.
    EXPECT_TRUE(manager->onScenarioLoadActionList.empty());
}

TEST_F(ScenarioChoiceViewTest, EveryCardFollowsAnyDownloadAndIsBlockedWhileItRuns) {
    ScenarioChoiceView& view = MakeList(3, {1});
    Complete(1);
    // The downloader's fields are set before the listeners are called, so a card that looks at
    // them during the event finds episode 2 active.
    downloader->currentActiveDownload = catalog->GetScenarioData(2);
    downloader->downloadQueue = {catalog->GetScenarioData(2)};
    for (const ScenarioDownloader::EntryListener& begin : downloader->OnScenarioDownloadBegin)
        (*begin)(catalog->GetScenarioData(2));
    // Progress is a fraction and not a percentage: 0.005 reads as ".50 %" and fills the bar to
    // 0.005.
    for (const ScenarioDownloader::ProgressListener& progress : downloader->OnScenarioDownloadProgress)
        (*progress)(0.005f);
    for (int i = 0; i < 3; ++i) {
        ScenarioChoiceSlot& slot = *view.slotList[i].Get();
        EXPECT_TRUE(Shown(slot.accessBlockedButton)) << i;
        EXPECT_EQ(slot.downloadProgressText.Get()->text(), ".50 %") << i;
        EXPECT_FLOAT_EQ(slot.downloadProgressFillBar.Get()->FillValue(), 0.005f) << i;
        EXPECT_EQ(slot.downloadStatusGo.Get()->activeSelf(), i == 1) << i;  // only the card downloading
    }
    // The button of the episode being fetched cannot be pressed a second time.
    EXPECT_FALSE(view.slotList[1].Get()->DownloadButton.Get()->interactable);

    downloader->CompleteDownload(catalog->GetScenarioData(2));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Shown(view.slotList[i].Get()->accessBlockedButton)) << i;
    EXPECT_FALSE(Shown(view.slotList[1].Get()->activeEnterButton));  // downloaded but still locked
    EXPECT_FALSE(Shown(view.slotList[1].Get()->DownloadButton));
}

TEST_F(ScenarioChoiceViewTest,
       TheCharacterRowLocksEachCardUntilItsEpisodeIsUnlockedAndATapBringsItsEpisodeIntoView) {
    ScenarioChoiceView& view = MakeList(5, {1});
    view.Init();
    ASSERT_EQ(view.characterItems.size(), 5u);  // one per entry, however often Init runs
    save->playerData.UnlockScenario(1);
    view.ShowView();
    RunFrames(2);
    ScenarioChoiceCharacterItem& first = *view.characterItems[0].Get();
    ScenarioChoiceCharacterItem& second = *view.characterItems[1].Get();
    EXPECT_FALSE(first.lockObject.Get()->activeSelf());
    EXPECT_TRUE(second.lockObject.Get()->activeSelf());
    EXPECT_EQ(second.characterNameText.Get()->text(), catalog->GetScenarioData(2)->characterName);
    // Five cards and five characters were drawn, yet just the unlocked episode has a record.
    // Looking up a missing one through GetScenarioSaveData would have created it and let it into
    // the save.
    EXPECT_EQ(save->playerData.scenariosData.size(), 1u);  // reading adds no record
    save->playerData.UnlockScenario(2);
    view.ShowView();
    EXPECT_FALSE(second.lockObject.Get()->activeSelf());

    // Five episodes overflow the list: the last character's tap scrolls down to its card.
    engine::ScrollRect& scroll =
        *view.slotParent.Get()->gameObject().parent()->GetComponent<engine::ScrollRect>();
    // If the content fitted the view there would be nothing to scroll, and the checks below would
    // prove nothing.
    ASSERT_GT(scroll.ContentBounds().height, scroll.ViewBounds().height);
    // A normalized position of 1 is the top of the list.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    view.characterItems[4].Get()->OnButtonClick();
    // The new scroll position is given one frame to reach the cards' screen rectangles.
    RunFrames(1);
    const engine::Rect card = view.slotList[4].Get()->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Rect shown = scroll.viewport.Get()->ScreenRect();
    // The card must lie wholly inside the viewport, with one unit of slack for rounding at either
    // edge.
    EXPECT_GE(card.y, shown.y - 1.0f);
    EXPECT_LE(card.y + card.height, shown.y + shown.height + 1.0f);
    view.characterItems[0].Get()->OnButtonClick();
    RunFrames(1);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);  // back to the top
}

// The fraction is multiplied by 100 and a lone zero before the point is dropped, so 0.005 gives
// ".50 %" while 0.1234 gives "12.34 %".
TEST(ScenarioChoiceSlotFormat, PercentHasTwoDecimalsAndNoLeadingZero) {
    struct Case {
        float progress;
        const char* text;
    };
    for (Case c :
         std::vector<Case>{{0.0f, ".00 %"}, {0.005f, ".50 %"}, {0.1234f, "12.34 %"}, {1.0f, "100.00 %"}})
        EXPECT_EQ(ScenarioChoiceSlot::FormatPercent(c.progress), c.text) << c.progress;
}

}  // namespace
}  // namespace game
