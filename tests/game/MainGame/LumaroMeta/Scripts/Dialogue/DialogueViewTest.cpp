/*
 * Drives a dialogue view through whole trees and checks what its panels are shown, which events go
 * out and how often completions run. SetView starts a tree, a recording panel takes each entry of
 * its kind, and the test calls Complete on that panel to move the walk on. The skip button and the
 * back key end a tree early. The fixture's completions counter is shared by the callbacks, so
 * tests with two SetView calls expect a total of two.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Button.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueWorld.h"

namespace game::testing {
namespace {

// T_3 lists c2 before b1 but links c1 to b1 to c2, so a walk in list order would show the wrong
// ids. Locked turns skipping off, and Odd holds a kind that neither of the fixture's two recording
// panels takes.
constexpr const char* kTrees = R"({"dialogueContainers": [
  {"treeId": "T_3", "dialogues": [
    {"kind": "ChatDialogueDataSo", "id": "c1", "nextDialogueData": "b1", "dialogueText": "Hi",
     "speakerCharacter": {"characterId": "Nana"}},
    {"kind": "ChatDialogueDataSo", "id": "c2", "dialogueText": "Bye", "speakerCharacter": {"characterId": "Nana"}},
    {"kind": "BlackDialogueDataSo", "id": "b1", "nextDialogueData": "c2", "dialogue": "Later..."}]},
  {"treeId": "Locked", "isSkippable": false, "dialogues": [
    {"kind": "BlackDialogueDataSo", "id": "l1", "dialogue": "No way out"}]},
  {"treeId": "Odd", "dialogues": [
    {"kind": "ActionDialogueDataSo", "id": "a1", "actionId": 1}]}]})";

class DialogueViewTest : public DialogueWorld {
protected:
    // The order matters: the manager is woken and given its trees, the view is built, its panel
    // slots are filled, and InitPanels comes last. A recording panel that has received no callback
    // ignores Complete, so a slot filled after InitPanels needs another InitPanels call.
    DialogueViewTest() {
        StartManager();
        manager->Init(Asset(kTrees));
        BuildView();
        chat = &Panel(view->dialogueChatPanel, {DialogueKind::Chat, DialogueKind::Image});
        black = &Panel(view->dialogueBlackPanel, {DialogueKind::Black});
        // Only the two recording panels walk here: the others would take the odd entry.
        for (engine::Weak<IDialoguePanel>* other :
             {&view->dialogueAnimPanel, &view->dialogueActionPanel, &view->dialogueAnimatorPanel,
              &view->dialogueNarrativePanel})
            other->Reset();
        view->InitPanels();
    }

    // Runs one frame after the request, so the view has had its chance to open before the test
    // looks at it.
    void Play(const std::string& tree) {
        view->SetView(tree, [this] { ++completions; });
        RunFrames(1);
    }
    void TapSkip() { view->skipButton.Get()->GetComponent<engine::Button>()->onClick.Invoke(); }

    RecordingPanel* chat = nullptr;
    RecordingPanel* black = nullptr;
    int completions = 0;
};

TEST_F(DialogueViewTest, ATreeWalksItsEntriesThroughThePanelsOfTheirKindsAndCompletesOnceAfterTheHide) {
    Play("T_3");
    // The back stack's own events are filtered out by DialogueEvents, which leaves the
    // conversation start. Its scenario id "2" comes from the MetaScenarioIndex that the base
    // fixture sets.
    ASSERT_EQ(DialogueEvents().size(), 1u);
    EXPECT_EQ(DialogueEvents()[0], engine::json::Value::parse(R"({"event": "Conversation_Start",
                                            "parameters": {"Scenario_Id": "2", "ConversationId": "T_3"}})"));
    EXPECT_TRUE(view->IsActive());
    EXPECT_TRUE(stack->IsInStack(*view));
    EXPECT_TRUE(view->skipButton.Get()->activeSelf());
    EXPECT_EQ(chat->shown, (std::vector<std::string>{"c1"}));

    chat->Complete();  // the black card: the chat panel before it in the walk is switched off
    EXPECT_EQ(black->shown, (std::vector<std::string>{"b1"}));
    EXPECT_FALSE(chat->gameObject().activeSelf());
    EXPECT_EQ(view->CurrentDialoguePanel(), black);

    black->Complete();  // back to the chat; the black panel after it is left as it is
    EXPECT_EQ(chat->shown, (std::vector<std::string>{"c1", "c2"}));
    EXPECT_TRUE(black->gameObject().activeSelf());
    EXPECT_EQ(completions, 0);

    chat->Complete();  // the last entry
    EXPECT_FALSE(view->IsActive());
    EXPECT_FALSE(stack->IsInStack(*view));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(chat->viewHides, 1);
    chat->Complete();  // a late report from a panel changes nothing
    RunFrames(2);
    EXPECT_EQ(completions, 1);
}

// The first skip comes one frame after the start, well inside two seconds, and sends two events
// after the start. The second run waits 2.1 seconds and leaves by the back key, so the count goes
// from three to four through its start event alone. Both ways out run the chat panel's skip step
// once.
TEST_F(DialogueViewTest, ASkipWithinTwoSecondsIsReportedAndTheBackKeyLaterSendsNothing) {
    Play("T_3");
    TapSkip();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Conversation_Start", "Dialogue_Skip_Button_Click",
                                                      "Dialogue_Skip_Less_Than_2_Sec"}));
    EXPECT_EQ(chat->skips, 1);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(completions, 1);

    Play("T_3");
    Advance(2.1);
    PressBack();
    EXPECT_EQ(EventNames().size(), 4u);  // only the second start
    EXPECT_EQ(chat->skips, 2);
    EXPECT_EQ(completions, 2);
}

// The back key hides the view and runs the completion here too, but the black panel's skip count
// stays at zero, unlike in a skippable tree.
TEST_F(DialogueViewTest, AnUnskippableTreeHasNoSkipButtonButTheBackKeyStillClosesItWithoutThePanelsSkip) {
    Play("Locked");
    EXPECT_FALSE(view->skipButton.Get()->activeSelf());
    PressBack();
    EXPECT_EQ(black->skips, 0);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogueViewTest, AnEntryNoPanelTakesLeavesThePanelsOffAndTheViewOpenUntilSkipped) {
    Play("Odd");
    EXPECT_TRUE(view->IsActive());
    EXPECT_FALSE(chat->gameObject().activeSelf());
    EXPECT_FALSE(black->gameObject().activeSelf());
    // With no current panel there is nothing to report the entry as done, so the walk stays where
    // it is and the skip has to close the view.
    EXPECT_EQ(view->CurrentDialoguePanel(), nullptr);
    TapSkip();
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogueViewTest, AMissingTreeThrowsAfterTheStartIsSentAndItsCompletionWaitsForTheNextHide) {
    try {
        // The try block is there to compare the exact message. The asset name in it, dialogue2, is
        // the one the Asset helper gives.
        view->SetView("T_9", [this] { ++completions; });
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "TreeID :T_9 Not Found On DialogueAssertSO : dialogue2");
    }
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Conversation_Start"}));
    EXPECT_FALSE(view->IsActive());
    Play("Locked");
    PressBack();
    // One completion is left over from the failed T_9 request and one belongs to Locked; the same
    // hide runs both.
    EXPECT_EQ(completions, 2);
}

TEST_F(DialogueViewTest, ASkipThatReachesAnEntryOpeningAViewLeavesThatViewAndItsStackEntryAlone) {
    // The black card's skip finishes it; the next entry opens a view of its own, as the name input does.
    manager->Init(Asset(R"({"dialogueContainers": [{"treeId": "Name", "dialogues": [
        {"kind": "BlackDialogueDataSo", "id": "b1", "nextDialogueData": "ask", "dialogue": "Hello"},
        {"kind": "ActionDialogueDataSo", "id": "ask", "nextDialogueData": "c1", "actionId": 1},
        {"kind": "ChatDialogueDataSo", "id": "c1", "dialogueText": "Hi", "speakerCharacter": {"characterId": "Nana"}}]}]})"));
    // The fixture emptied the action slot, so it is filled here, and InitPanels runs again to give
    // the new panel its callback.
    RecordingPanel& action = Panel(view->dialogueActionPanel, {DialogueKind::Action});
    view->InitPanels();
    SettingsTestView& input = View<SettingsTestView>("NameInput");
    action.onShow = [&](const IDialoguePanel::Entry&) { input.ShowView(); };
    // Makes one tap run the whole chain: the black panel's skip completes b1, the walk shows ask,
    // and onShow opens the input view, before the dialogue view has hidden itself.
    black->skipCompletes = true;

    Play("Name");
    TapSkip();
    EXPECT_EQ(action.shown, (std::vector<std::string>{"ask"}));  // reached before the hide: it still runs
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(input.IsActive());
    // By the time the dialogue hides, the input view lies above it on the stack. The hide has to
    // take out the dialogue's own entry; removing the top one would drop the input view instead.
    EXPECT_EQ(stack->Peek(), &input);
    EXPECT_FALSE(stack->IsInStack(*view));

    input.HideView();
    // In a running tree this report would lead on to c1 in the chat panel, so an empty chat list
    // shows that the walk ended with the hide.
    action.Complete();  // the name is in: the hidden dialogue does not start again
    RunFrames(2);
    EXPECT_FALSE(view->IsActive());
    EXPECT_TRUE(chat->shown.empty());
    EXPECT_EQ(completions, 1);
}

// While the popup holds the queue, the second SetView swaps the waiting tree but keeps the first
// callback. Only l1 is shown afterwards, and the single hide brings the count to two.
TEST_F(DialogueViewTest, ASecondTreeAskedForWhileTheFirstWaitsReplacesItAndBothCompletionsRun) {
    QueuedPopup& popup = View<QueuedPopup>("Popup");
    popup.ShowViewInQueue();  // the queue is busy
    view->SetView("T_3", [this] { ++completions; });
    view->SetView("Locked", [this] { ++completions; });
    EXPECT_FALSE(view->IsActive());
    popup.HideView();
    RunFrames(1);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(black->shown, (std::vector<std::string>{"l1"}));
    EXPECT_TRUE(chat->shown.empty());
    PressBack();
    EXPECT_EQ(completions, 2);
}

TEST_F(DialogueViewTest, WithoutADialogueAssetNothingPlaysAndTheCompletionRunsAtOnce) {
    engine::LogCapture log;
    // Replaces the trees loaded by the fixture with no asset. The log capture has to exist before
    // this call to catch its error.
    manager->Init(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "dialogue asset did not load"));
    view->SetView("T_3", [this] { ++completions; });
    // No frame has run since SetView, so the completion must have run inside that call.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(view->IsActive());
}

}  // namespace
}  // namespace game::testing
