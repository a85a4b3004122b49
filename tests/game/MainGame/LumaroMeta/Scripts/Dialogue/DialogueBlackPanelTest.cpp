/*
 * Drives a black dialogue card through typing, taps and hiding. A test hands a card to SetPanel,
 * lets time pass or presses the panel's object, then reads the shown text, isTapped or the
 * fixture's list of completed entries. A tap has two meanings: while the text is typing it shows
 * the rest, and once isTapped is true it completes the entry.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueBlackPanel.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/LumaroMeta/Scripts/Dialogue/DialoguePanelWorld.h"

namespace game::dialogue_test {
namespace {

class DialogueBlackPanelTest : public DialoguePanelTest {
protected:
    std::shared_ptr<BlackDialogueDataSo> Card(const std::string& id, const std::string& text) {
        auto card = Entry<BlackDialogueDataSo>(id);
        card->dialogue = text;
        return card;
    }
    DialogueBlackPanel& panel = Build<DialogueBlackPanel>();
};

TEST_F(DialogueBlackPanelTest, TypesACodePointEachStepThenTheFirstTapFinishesAndTheSecondCompletes) {
    panel.SetPanel(Card("B1", "h\xC3\xA9llo"));
    EXPECT_TRUE(panel.gameObject().activeSelf());
    RunFrames(1);
    EXPECT_EQ(Shown(panel.blackScreenText), "h\xC3\xA9");  // "é" is one step, never half a character
    EXPECT_FALSE(panel.isTapped);

    Press(panel.gameObject());
    EXPECT_EQ(Shown(panel.blackScreenText), "h\xC3\xA9llo");
    EXPECT_TRUE(panel.isTapped);
    EXPECT_TRUE(completed.empty());
    Press(panel.gameObject());
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]->id.stringId, "B1");
}

TEST_F(DialogueBlackPanelTest, TypingToTheEndNeedsOneTapToComplete) {
    panel.SetPanel(Card("B1", "Night."));
    // Typing that ends by itself sets isTapped just as a finishing tap does, so the single press
    // below already completes.
    Advance(0.2);
    EXPECT_TRUE(panel.isTapped);
    Press(panel.gameObject());
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(DialogueBlackPanelTest, StaysOnAfterItsEntryButTakesNoMoreTapsUntilTheNextAndTheViewSwitchesItOff) {
    panel.SetPanel(Card("B1", "One."));
    // The first press finishes "One.", the second completes B1, and the two after it must add
    // nothing.
    Press(panel.gameObject());
    Press(panel.gameObject());
    Press(panel.gameObject());  // a tap while the view hides: no second completion
    Press(panel.gameObject());
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(panel.gameObject().activeSelf());

    panel.SetPanel(Card("B2", "Two."));  // a card after a card types again
    EXPECT_FALSE(panel.isTapped);
    Press(panel.gameObject());
    // Still one: this press only finished the typing of B2.
    EXPECT_EQ(completed.size(), 1u);
    Press(panel.gameObject());
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[1]->id.stringId, "B2");
}

TEST_F(DialogueBlackPanelTest, TheCardHidesWithTheViewTakingNoTapsAndStaysOffForTheNextDialogue) {
    panel.SetPanel(Card("B1", "Later."));
    panel.OnViewHide();  // the view begins to hide: the card fades out with it
    EXPECT_TRUE(panel.gameObject().activeSelf());
    Press(panel.gameObject());
    Press(panel.gameObject());
    EXPECT_TRUE(completed.empty());
    canvas.SetActive(false);  // the view has hidden
    canvas.SetActive(true);   // the next dialogue opens
    // activeSelf reads the panel's own switch, so the canvas being on again cannot hide a card
    // that was left on.
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

}  // namespace
}  // namespace game::dialogue_test
