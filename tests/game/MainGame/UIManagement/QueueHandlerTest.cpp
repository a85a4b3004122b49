#include "game/MainGame/UIManagement/QueueHandler.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/UIManagement/ViewTestSupport.h"

namespace game::testing {
namespace {

class QueueHandlerTest : public ViewFrameworkTest {
protected:
    QueuedPopup& Popup(const std::string& name) {
        QueuedPopup& popup = View<QueuedPopup>(name);
        Animate(popup);  // shows in 0.2 s, hides in 0.5 s
        return popup;
    }
};

TEST_F(QueueHandlerTest, PopupsQueuedInARowOpenOneAfterAnotherEachWhenThePreviousHasHidden) {
    QueuedPopup& first = Popup("First");
    QueuedPopup& second = Popup("Second");
    QueuedPopup& third = Popup("Third");
    first.ShowViewInQueue();  // the only entry: opens within the call
    EXPECT_TRUE(first.IsActive());
    second.ShowViewInQueue();
    third.ShowViewInQueue();
    second.ShowViewInQueue();  // already waiting: ignored
    EXPECT_EQ(queue->QueueCount(), 3);

    Advance(0.3);
    first.HideView();
    Advance(0.3);  // still hiding
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    Advance(0.3);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(third.IsActive());

    second.HideView();
    Advance(0.6);
    EXPECT_TRUE(third.IsActive());
    third.HideView();
    Advance(0.6);
    EXPECT_FALSE(third.IsActive());

    EXPECT_EQ(first.turns, 1);
    EXPECT_EQ(second.turns, 1);  // queued twice, opened once
    EXPECT_EQ(third.turns, 1);
    EXPECT_EQ(queue->QueueCount(), 0);
}

TEST_F(QueueHandlerTest, OnlyQueueElementsEnterTheQueue) {
    SettingsTestView& plain = View<SettingsTestView>("Plain");
    plain.ShowViewInQueue();
    EXPECT_FALSE(plain.IsActive());
    EXPECT_EQ(queue->QueueCount(), 0);

    // A queue element opened directly is not queued, but closing it still
    // prompts the head of the queue to open.
    QueuedPopup& direct = View<QueuedPopup>("Direct");
    QueuedPopup& waiting = View<QueuedPopup>("Waiting");
    QueuedPopup& head = View<QueuedPopup>("Head");
    head.ShowViewInQueue();
    waiting.ShowViewInQueue();
    direct.ShowView();
    head.gameObject().SetActive(false);  // switched off behind the queue's back
    direct.HideView();
    EXPECT_EQ(head.turns, 2);
    EXPECT_EQ(waiting.turns, 0);
}

TEST_F(QueueHandlerTest, APopupDestroyedBeforeItClosedLetsTheNextOneOpen) {
    QueuedPopup& first = Popup("First");
    QueuedPopup& second = Popup("Second");
    first.ShowViewInQueue();
    second.ShowViewInQueue();
    engine::Destroy(first.gameObject());
    RunFrames(2);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(queue->QueueCount(), 1);
}

}  // namespace
}  // namespace game::testing
