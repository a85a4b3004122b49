/*
 * Runs the choice popup's handler against a recording command and checks the order of the calls it
 * makes while a choice is opened, tapped, applied, unlocked or cancelled. Handler and command meet
 * through PlayerChoiceInput, a global choice index that the command reads when it is called and
 * that the fixture resets on both sides of a test. For a locked choice, apply goes through the
 * confirmation view, and the answer to the unlock decides whether the choice is played or the
 * handler just keeps its command.
 */
#include "game/MainGame/LumaroMeta/Scripts/Choice/OptionButtonHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/ChoiceUnlockConfirmationView.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/PlayerChoiceInput.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

/// A choice command that writes down what the popup asks of it: choices by
/// position, the locked ones executable once their unlock was paid.
class RecordingCommand final : public BaseCommand {
public:
    std::vector<ChoiceItemData> choices;
    // Calls in the order they came. Play and preview entries carry the choice index read at that
    // moment, so a wrong selection shows up as a wrong number.
    std::vector<std::string> calls;
    bool unlockAnswer = true;
    std::vector<int> paid;

    void ExecuteCommand(Callback done) override {
        calls.push_back("play " + std::to_string(PlayerChoiceInput::ReadChoiceTaskIndex()));
        if (done) done();
    }
    void UndoCommand(Callback done) override {
        if (done) done();
    }
    void ExecuteCommandInstant(Callback done) override {
        calls.push_back("preview " + std::to_string(PlayerChoiceInput::ReadChoiceTaskIndex()));
        if (done) done();
    }
    void UndoCommandInstant(Callback done) override {
        calls.push_back("undo");
        if (done) done();
    }
    void ExecuteSaveFilter() override {}
    void UpdateSaveState() override { calls.push_back("save"); }
    void ResetCommand() override { calls.push_back("reset"); }
    std::string GetDesc() const override { return "recording"; }
    std::string GetFilterDesc() const override { return "recording"; }
    bool IsCommandExecutable() const override {
        // Needs a selected choice: the index is used on the vector as it is, so the -1 that
        // follows a reset must not reach this point.
        const int index = PlayerChoiceInput::ReadChoiceTaskIndex();
        return choices[index].IsUnlocked || std::find(paid.begin(), paid.end(), index) != paid.end();
    }
    void TryActivateExecution(std::function<void(bool)> onResult) override {
        // The payment is noted before the answer goes out, because the receiver may ask
        // IsCommandExecutable at once and has to see the choice as open.
        if (unlockAnswer) paid.push_back(PlayerChoiceInput::ReadChoiceTaskIndex());
        onResult(unlockAnswer);
    }
    std::vector<ChoiceItemData> GetChoiceItemsData() override { return choices; }
};

class OptionButtonHandlerTest : public EngineWorldTest {
protected:
    OptionButtonHandlerTest() {
        stack = &Spawn<StackHandler>("Stack");
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({540.0f, 960.0f});
        confirmation = &ChoiceUnlockConfirmationView::Template(canvas);
        GameplayUIManager& views = Spawn<GameplayUIManager>("Views");
        views.views = {confirmation};
        views.MapViews();
        handler = &Spawn<OptionButtonHandler>("Handler");
        handler->choiceButtonHolderGO = &engine::GameObject::Create("Holder");
        handler->choiceButtonActivePrefab = {
            "ChoiceButton", [](engine::GameObject& root) { root.AddComponent<ChoiceButton>(); }};
        handler->onCommandComplete = [this] { ++completed; };
        command->taskIndex = 4;
        // 0 and 1 open, 2 paid with notes, 3 a free unlock
        for (int i = 0; i < 4; ++i) {
            ChoiceItemData choice;
            choice.ChoiceIndex = i;
            choice.IsUnlocked = i < 2;
            choice.PurchaseType = i == 3 ? PurchaseType::Free : PurchaseType::Currency;
            choice.ItemData = ItemData{LumaroId("wall"), LumaroId("Wall" + std::to_string(i))};
            command->choices.push_back(choice);
        }
        PlayerChoiceInput::Reset();
    }
    // The index is global, so a value left behind would leak into the next test.
    ~OptionButtonHandlerTest() override { PlayerChoiceInput::Reset(); }

    ChoiceButton& Button(int i) { return *handler->choiceButtons[i].Get(); }
    // Calls the click method directly, even on a button whose canInteract is false, so refusing
    // such a tap is up to the code under test.
    void Tap(int i) { Button(i).OnButtonClick(); }

    StackHandler* stack = nullptr;
    ChoiceUnlockConfirmationView* confirmation = nullptr;
    OptionButtonHandler* handler = nullptr;
    std::shared_ptr<RecordingCommand> command = std::make_shared<RecordingCommand>();
    int completed = 0;
};

TEST_F(OptionButtonHandlerTest, OpeningPreviewsTheLastSetChoiceElseTheFirstAndSavesBeforeAnyTap) {
    command->choices[1].IsPresentlySet = true;
    command->choices[3].IsPresentlySet = true;
    // Two choices are marked as set; the later one, 3, wins although it is still locked.
    handler->SetHandler(command, false);
    EXPECT_EQ(command->calls, (std::vector<std::string>{"preview 3", "save"}));
    EXPECT_FALSE(Button(3).canInteract);  // the previewed look takes no tap
    Tap(3);
    EXPECT_EQ(command->calls.size(), 2u);
    EXPECT_EQ(handler->choiceButtons.size(), 4u);

    handler->ResetState();
    command->calls.clear();
    command->choices[1].IsPresentlySet = false;
    command->choices[3].IsPresentlySet = false;
    // The second opening offers two choices with none set, so the preview falls to index 0. The
    // four buttons from before stay in the list, and the two left over are switched off.
    command->choices.resize(2);
    handler->SetHandler(command, false);  // the buttons are reused, the spare ones off
    EXPECT_EQ(command->calls, (std::vector<std::string>{"preview 0", "save"}));
    EXPECT_EQ(handler->choiceButtons.size(), 4u);
    EXPECT_FALSE(Button(2).gameObject().activeSelf());
}

TEST_F(OptionButtonHandlerTest, AFirstVisitApplyTakesThePreviewBackAndResetsBeforeTheFullPlay) {
    handler->SetHandler(command, false);
    Tap(1);
    command->calls.clear();
    int started = 0;
    handler->OnApplyPressed([&] { ++started; });
    // The command answers inside the call, so the whole sequence is over when OnApplyPressed
    // returns. Undo and the first reset clear the preview before the play; the last reset follows
    // the save.
    EXPECT_EQ(command->calls, (std::vector<std::string>{"undo", "reset", "play 1", "save", "reset"}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    // After completion the handler lets go of the command and the choice index is back at -1, with
    // no selection left for the next popup.
    EXPECT_EQ(handler->command, nullptr);
    EXPECT_EQ(PlayerChoiceInput::ReadChoiceTaskIndex(), -1);
}

TEST_F(OptionButtonHandlerTest, ALockedDefaultIsNotAppliedUnpaidAndAPaidUnlockAppliesAndCountsTheNotes) {
    AnalyticsRecorder analytics;
    command->choices[2].IsPresentlySet = true;  // a note-paid look previewed as the popup opens
    handler->SetHandler(command, true);
    // Choice 2 was previewed without a tap and is still locked, so apply stops at the question.
    handler->OnApplyPressed([] {});
    EXPECT_TRUE(confirmation->IsActive());  // asks first: nothing is applied for free
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(command->paid.empty());

    confirmation->OnConfirmClick();
    RunFrames(30);
    EXPECT_EQ(command->paid, (std::vector<int>{2}));
    EXPECT_EQ(completed, 1);
    const std::vector<std::string> events = analytics.EventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "Note_Spent"), events.end());
}

TEST_F(OptionButtonHandlerTest, AFailedUnlockKeepsThePopupsWorkAndAConfirmAfterCancelUnlocksNothing) {
    handler->SetHandler(command, true);
    Tap(2);
    // A refused unlock is logged, but the handler keeps the command, so apply can be pressed
    // again, as the next step does.
    command->unlockAnswer = false;
    handler->OnApplyPressed([] {});
    engine::LogCapture log;
    confirmation->OnConfirmClick();
    RunFrames(30);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unlock Failed"));
    EXPECT_EQ(handler->command, command);
    EXPECT_EQ(completed, 0);

    // The back key closes the question alone.
    handler->OnApplyPressed([] {});
    ASSERT_TRUE(confirmation->IsActive());
    stack->OnBackButtonClick();
    RunFrames(30);
    EXPECT_FALSE(confirmation->IsActive());
    EXPECT_EQ(handler->command, command);

    // A question left standing while the popup cancels unlocks nothing later.
    command->unlockAnswer = true;
    // The question is open when the popup cancels. The later confirm meets an unlock that would
    // now succeed, so an empty paid list shows that the cancel cut the link, not that the unlock
    // was refused.
    handler->OnApplyPressed([] {});
    handler->OnCancelPressed();
    confirmation->OnConfirmClick();
    RunFrames(30);
    EXPECT_TRUE(command->paid.empty());
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace game
