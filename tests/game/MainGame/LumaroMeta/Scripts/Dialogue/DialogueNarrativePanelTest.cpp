/*
 * Plays a three-line scene between two speakers and checks the typed text, the portraits and the
 * completion. SetPanel starts the first line; from then on a press either finishes the line being
 * typed or starts the next one, and a press after the last line completes the entry. Completing
 * switches the panel off and sets index back to 0, which lets the same panel play another entry
 * from its beginning.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueNarrativePanel.h"

#include <gtest/gtest.h>

#include "game/MainGame/DialogueSystem/DialogueManager.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Dialogue/DialoguePanelWorld.h"

namespace game::dialogue_test {
namespace {

class DialogueNarrativePanelTest : public DialoguePanelTest {
protected:
    DialogueNarrativePanelTest() {
        engine::GameObject& object = engine::GameObject::Create("DialogueManager");
        // The object is off while the component is added, so the colour profiles are in place
        // before switching it on wakes the manager.
        object.SetActive(false);
        object.AddComponent<DialogueManager>().colorProfiles = {{ComponentId("Nana"), nanaColour}};
        object.SetActive(true);
    }

    std::shared_ptr<NarrativeDialogueData> Scene() {
        auto scene = Entry<NarrativeDialogueData>("N1");
        scene->leftCharacter.characterId = ComponentId("Mira");
        scene->rightCharacter.characterId = ComponentId("Nana");
        // Each row holds the speaker, the text and whether the left and the right portrait are
        // shown. The last row turns the left one off.
        scene->narratives = {{ComponentId("Mira"), "Hi!", true, true},
                             {ComponentId("Nana"), "Hello, dear.", true, true},
                             {ComponentId("Nana"), "Tea?", false, true}};
        return scene;
    }
    float Scale(const engine::Weak<DialogueNarrativeCharacter>& portrait) {
        return portrait.Get()->transform().localScale().x;
    }
    bool Showing(const engine::Weak<DialogueNarrativeCharacter>& portrait) {
        return portrait.Get()->gameObject().activeSelf();
    }

    const engine::Color nanaColour{0.9f, 0.3f, 0.5f, 1.0f};
    DialogueNarrativePanel& panel = Build<DialogueNarrativePanel>();
};

TEST_F(DialogueNarrativePanelTest, ThreeLinesNeedThreeTapsOnceTheFirstHasTyped) {
    panel.SetPanel(Scene());
    // The longest line has twelve characters, about 0.12 s at 0.01 s each, so half a second
    // finishes any of them.
    Advance(0.5);
    EXPECT_EQ(Shown(panel.dialogueText), "Hi!");
    // The index already points to the following line while the first is shown.
    EXPECT_EQ(panel.index, 1);
    for (const char* line : {"Hello, dear.", "Tea?"}) {
        SCOPED_TRACE(line);
        Press(panel.gameObject());
        Advance(0.5);
        EXPECT_EQ(Shown(panel.dialogueText), line);
        EXPECT_TRUE(completed.empty());
    }
    Press(panel.gameObject());
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.index, 0);
}

TEST_F(DialogueNarrativePanelTest, ATapWhileTypingFinishesTheLineAndTheNextTapTypesTheFollowingOne) {
    panel.SetPanel(Scene());
    Press(panel.gameObject());
    EXPECT_EQ(Shown(panel.dialogueText), "Hi!");
    EXPECT_FALSE(panel.IsTyping());
    Press(panel.gameObject());
    EXPECT_TRUE(panel.IsTyping());
    EXPECT_EQ(Shown(panel.dialogueText), "H");
    RunFrames(1);
    EXPECT_EQ(Shown(panel.dialogueText), "He");  // one character each 0.01 s step
}

TEST_F(DialogueNarrativePanelTest, TheSpeakerStandsFullSizeUnderItsRawIdOnABaseInItsColour) {
    panel.SetPanel(Scene());
    EXPECT_EQ(Shown(panel.characterName), "Mira");
    EXPECT_FLOAT_EQ(Scale(panel.leftCharacter), 1.0f);
    EXPECT_FLOAT_EQ(Scale(panel.rightCharacter), 0.9f);
    // One press finishes "Hi!" and the other starts Nana's line. The next pair does the same to
    // reach "Tea?".
    Press(panel.gameObject());
    Press(panel.gameObject());
    EXPECT_EQ(Shown(panel.characterName), "Nana");
    EXPECT_EQ(panel.characterNameBase.Get()->color, nanaColour);
    EXPECT_FLOAT_EQ(Scale(panel.leftCharacter), 0.9f);
    EXPECT_FLOAT_EQ(Scale(panel.rightCharacter), 1.0f);
    Press(panel.gameObject());
    Press(panel.gameObject());
    EXPECT_FALSE(Showing(panel.leftCharacter));  // the last line has no left portrait
    EXPECT_TRUE(Showing(panel.rightCharacter));
}

TEST_F(DialogueNarrativePanelTest, ASkipCompletesAtOnceAndTheNextEntryStartsFromItsFirstLine) {
    panel.SetPanel(Scene());
    Advance(0.5);
    Press(panel.gameObject());
    // The skip comes during the second line, so completing does not depend on the lines that
    // remain. "Hi!" below shows that the position was reset.
    panel.OnDialogueSkip();
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    panel.SetPanel(Scene());
    Advance(0.5);
    EXPECT_EQ(Shown(panel.dialogueText), "Hi!");
}

}  // namespace
}  // namespace game::dialogue_test
