/*
 * Drives the home's download button and the progress popup through a download without fetching
 * anything. The fixture builds the scene objects, and the tests then call the downloader's
 * listener lists by hand or set its fields, run some frames and look at what is shown. The views
 * sign up for those lists when they start, so frames have to run before an event can reach them.
 */
#include <gtest/gtest.h>

#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/DownloadButtonHomePanel.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/DownloadProgressView.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Managers/StoryManagerWorld.h"

namespace game {
namespace {

/// The home's download button and the progress popup, as the game scene
/// builds them, over the story manager's downloader.
class DownloadViewsTest : public testing::StoryManagerWorld {
protected:
    DownloadViewsTest() {
        Spawn<StackHandler>("Stack");
        Spawn<QueueHandler>("Queue");
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({540.0f, 960.0f});
        progress = &DownloadProgressView::Template(canvas);
        GameplayUIManager& views = Spawn<GameplayUIManager>("Views");
        views.views = {progress};
        // Comes after the list is filled, since it maps the views that are in it.
        views.MapViews();
        engine::GameObject& home = engine::GameObject::Create("Home", &canvas);
        home.AddComponent<engine::RectTransform>().SetStretch();
        button = &DownloadButtonHomePanel::Template(home, {0.0f, 0.0f});
        // Two episodes with only the first on the device, so episode 2 is the one left to
        // download.
        Catalog(2, {1});
    }
    // Announces the start of episode 2 to whoever has registered so far. It does not set
    // currentActiveDownload, so views react to the event alone.
    void Begin() {
        for (const ScenarioDownloader::EntryListener& listener : downloader->OnScenarioDownloadBegin)
            (*listener)(catalog->GetScenarioData(2));
    }

    DownloadProgressView* progress = nullptr;
    DownloadButtonHomePanel* button = nullptr;
};

TEST_F(DownloadViewsTest, TheButtonShowsFromABeginToTheCompletionAndItsArrowEmptiesAndFills) {
    RunFrames(3);
    EXPECT_FALSE(button->gameObject().activeSelf());
    Begin();
    EXPECT_TRUE(button->gameObject().activeSelf());
    RunFrames(2);
    EXPECT_TRUE(progress->IsActive());  // queued at the begin, opened in its turn

    engine::Image& arrow = *button->arrowImage.Get();
    EXPECT_EQ(arrow.fillOrigin, 0);
    // A tenth of a second in, the arrow must be partly emptied; a fill of exactly 0 or 1 would
    // mean the animation is not moving.
    Advance(0.1);
    EXPECT_GT(arrow.fillAmount(), 0.0f);
    EXPECT_LT(arrow.fillAmount(), 1.0f);
    Advance(0.35);  // emptied, rested, filling again from the other side
    EXPECT_EQ(arrow.fillOrigin, 1);

    downloader->CompleteDownload(catalog->GetScenarioData(2));
    EXPECT_FALSE(button->gameObject().activeSelf());
    // The routine must end with the download and leave the arrow visible, ready for the next time
    // the button shows.
    EXPECT_FALSE(button->fillRoutine.Running());
    EXPECT_TRUE(button->arrowSprite.Get()->activeSelf());
}

TEST_F(DownloadViewsTest, TheProgressPopupFollowsTheDownloadAndClosesWhenItCompletes) {
    RunFrames(3);
    button->OnClick();
    ASSERT_TRUE(progress->IsActive());
    RunFrames(2);  // its start registers the listeners
    for (const ScenarioDownloader::ProgressListener& listener : downloader->OnScenarioDownloadProgress)
        (*listener)(0.25f);
    EXPECT_FLOAT_EQ(progress->_downloadProgressBar.Get()->FillValue(), 0.25f);
    progress->OnDownloadComplete();
    // Closing is given 30 frames before the popup is checked.
    RunFrames(30);
    EXPECT_FALSE(progress->IsActive());

    progress->OnDownloadComplete();  // not shown: nothing to close
    EXPECT_FALSE(progress->IsActive());
}

// No begin event is raised here. The button and the bar have to read the downloader's current
// state when they start, or they would miss a download already under way.
TEST_F(DownloadViewsTest, ADownloadRunningBeforeTheHomeStartsShowsTheButtonAndWhereTheBarStands) {
    // The start's own download began before the home's button and the popup were up.
    downloader->currentActiveDownload = catalog->GetScenarioData(2);
    downloader->ScenarioDownloadPercentComplete = 0.5f;
    RunFrames(3);
    EXPECT_TRUE(button->gameObject().activeSelf());
    button->OnClick();
    RunFrames(2);
    EXPECT_FLOAT_EQ(progress->_downloadProgressBar.Get()->FillValue(), 0.5f);

    downloader->CompleteDownload(catalog->GetScenarioData(2));
    EXPECT_FALSE(button->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
