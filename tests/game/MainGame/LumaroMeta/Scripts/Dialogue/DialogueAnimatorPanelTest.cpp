/*
 * Drives the conversation panel through whole entries: fade-in, change of speaker, clicks, skips
 * and clean-up. Each entry brings a scene template; SetPanel clones it under the panel, and clicks
 * on the clone step through the lines. The click after the last line, or a skip, completes the
 * entry, and the clone is gone by the next frame. The completion callback may itself call
 * SetPanel, so an old and a new clone can exist together for a moment, and the panel may hide only
 * if no new entry was started.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAnimatorPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Dialogue/DialoguePanelWorld.h"

namespace game::dialogue_test {
namespace {

// The two sizes differ in width and height, so the final mask size tells which way a change of
// side ran.
const engine::Vector2 kStartMask{300.0f, 200.0f};
const engine::Vector2 kEndMask{500.0f, 260.0f};

// The scene's parts as the authored template lays them out, with a change of side of 0.5 s.
std::shared_ptr<const engine::Template> Scene() {
    return std::make_shared<engine::Template>(engine::Template{
        "Scene", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            DialogueAnimatorAnimation& scene = root.AddComponent<DialogueAnimatorAnimation>();
            // The tests advance about 0.55 s for a change of side, just past this time, so the end
            // values can be compared exactly.
            scene._animationTime = 0.5f;
            scene._maskStartHeight = kStartMask;
            scene._maskEndHeight = kEndMask;
            scene._canvasGroup = &root.AddComponent<engine::CanvasGroup>();
            // Returns the Image, from which the boxes below also take their object. The
            // RectTransform is needed by MaskSize, which reads the size from it.
            auto image = [&root](const char* name) {
                engine::GameObject& object = engine::GameObject::Create(name, &root);
                object.AddComponent<engine::RectTransform>();
                return &object.AddComponent<engine::Image>();
            };
            scene._mask = image("Mask");
            scene._leftCharacterFade = image("LeftFade");
            scene._rightCharacterFade = image("RightFade");
            engine::Image* leftBox = image("LeftBox");
            engine::Image* rightBox = image("RightBox");
            scene._leftDialogueBox = &leftBox->gameObject();
            scene._rightDialogueBox = &rightBox->gameObject();
            // Text and box share one object, so switching a box off hides its line as well.
            scene._leftDialogue = &leftBox->gameObject().AddComponent<engine::Text>();
            scene._rightDialogue = &rightBox->gameObject().AddComponent<engine::Text>();
        }});
}

class DialogueAnimatorPanelTest : public DialoguePanelTest {
protected:
    std::shared_ptr<AnimatorDialogueDataSo> Talk(const std::string& id, std::vector<ConversationData> lines) {
        auto entry = Entry<AnimatorDialogueDataSo>(id);
        entry->dialogueAnimatorAnimation = scene_;
        entry->conversationSequence = std::move(lines);
        return entry;
    }
    // Gives the panel's current scene, so it has to be asked again after each SetPanel. A
    // reference kept from before becomes invalid once the old clone is removed.
    DialogueAnimatorAnimation& Clone() { return *panel.dialogueAnimatorAnimation.Get(); }
    static float Alpha(const engine::Weak<engine::Image>& image) { return image.Get()->color.a; }
    static engine::Vector2 MaskSize(DialogueAnimatorAnimation& scene) {
        return scene._mask.Get()->gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
    }
    // Counts all children of the panel's object; the scenes are the only ones, as the tests expect
    // 0 once none is left.
    int Clones() { return static_cast<int>(panel.gameObject().Children().size()); }

    std::shared_ptr<const engine::Template> scene_ = Scene();
    DialogueAnimatorPanel& panel = Build<DialogueAnimatorPanel>();
};

TEST_F(DialogueAnimatorPanelTest, TheSceneFadesInAtTwoPerSecondAndAFirstLeftLineTurnsToTheLeft) {
    panel.SetPanel(Talk("A1", {{CharacterPosition::Left, "Hi"}, {CharacterPosition::Right, "Hello"}}));
    DialogueAnimatorAnimation& scene = Clone();
    EXPECT_FLOAT_EQ(scene._canvasGroup.Get()->alpha, 0.0f);
    EXPECT_TRUE(scene._leftDialogueBox.Get()->activeSelf());
    EXPECT_FALSE(scene._rightDialogueBox.Get()->activeSelf());
    EXPECT_EQ(scene._leftDialogue.Get()->text(), "Hi");
    EXPECT_EQ(scene.currentCharPosition, CharacterPosition::Left);  // from None: the side change runs

    // After 0.25 s the canvas is at 0.25 * 2 = 0.5. The change of side is also half done, so both
    // fades pass 0.3, midway between 0 and 0.6, one rising and one falling. The tolerance covers
    // the length of a frame.
    Advance(0.25);
    EXPECT_NEAR(scene._canvasGroup.Get()->alpha, 0.5f, 0.04f);
    EXPECT_NEAR(Alpha(scene._rightCharacterFade), 0.3f, 0.04f);
    EXPECT_NEAR(Alpha(scene._leftCharacterFade), 0.3f, 0.04f);
    Advance(0.3);
    // By now 0.55 s have passed, and 0.55 * 2 = 1.1 is capped at 1.
    EXPECT_FLOAT_EQ(scene._canvasGroup.Get()->alpha, 1.0f);
    // The fade over the silent side ends at 0.6 and the speaker's at 0. The mask goes to its end
    // size for a left speaker and back to its start size for a right one.
    EXPECT_FLOAT_EQ(Alpha(scene._rightCharacterFade), 0.6f);
    EXPECT_FLOAT_EQ(Alpha(scene._leftCharacterFade), 0.0f);
    EXPECT_EQ(MaskSize(scene), kEndMask);

    scene.OnClickNext();
    EXPECT_TRUE(scene._rightDialogueBox.Get()->activeSelf());
    EXPECT_FALSE(scene._leftDialogueBox.Get()->activeSelf());
    EXPECT_EQ(scene._rightDialogue.Get()->text(), "Hello");
    Advance(0.55);
    EXPECT_FLOAT_EQ(Alpha(scene._leftCharacterFade), 0.6f);
    EXPECT_FLOAT_EQ(Alpha(scene._rightCharacterFade), 0.0f);
    EXPECT_EQ(MaskSize(scene), kStartMask);
}

TEST_F(DialogueAnimatorPanelTest, AFirstLineWithNoSideChangesNothing) {
    // None is also the scene's starting position, so no change of side runs. The fade is compared
    // with its own earlier value because the template sets none.
    panel.SetPanel(Talk("A1", {{CharacterPosition::None, "..."}}));
    DialogueAnimatorAnimation& scene = Clone();
    const float before = Alpha(scene._leftCharacterFade);
    Advance(0.6);
    EXPECT_FLOAT_EQ(Alpha(scene._leftCharacterFade), before);
    EXPECT_TRUE(scene._rightDialogueBox.Get()->activeSelf());
}

TEST_F(DialogueAnimatorPanelTest, TwoEntriesInARowEachEndWithTheirOwnScene) {
    auto first = Talk("A1", {{CharacterPosition::Left, "One"}});
    auto second = Talk("A2", {{CharacterPosition::Right, "Two"}, {CharacterPosition::Left, "Three"}});
    // This replaces the fixture's callback, so it has to record the entries itself. The test
    // against first keeps the chain to one step; without it, the end of second would start second
    // again.
    panel.Init([&](const IDialoguePanel::Entry& entry) {
        completed.push_back(entry);
        if (entry == first) panel.SetPanel(second);  // as the view does with the next entry
    });
    panel.SetPanel(first);
    DialogueAnimatorAnimation& firstScene = Clone();
    firstScene.OnClickNext();
    ASSERT_EQ(completed.size(), 1u);
    // The callback has already started the second entry, so finishing the first must not hide the
    // panel afterwards.
    EXPECT_TRUE(panel.gameObject().activeSelf());
    DialogueAnimatorAnimation& secondScene = Clone();
    EXPECT_NE(&secondScene, &firstScene);
    // Removal takes effect with the frame, so firstScene must not be used after this.
    RunFrames(1);
    EXPECT_EQ(Clones(), 1);  // the first scene is gone, the second stays

    // Two lines need two clicks: the first shows "Three" and the second completes the entry.
    secondScene.OnClickNext();
    secondScene.OnClickNext();
    secondScene.OnClickNext();  // a second tap in the same frame ends nothing more
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[1], second);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    RunFrames(1);
    EXPECT_EQ(Clones(), 0);
}

TEST_F(DialogueAnimatorPanelTest, ASkipEndsTheEntryAtOnceAndTheViewsHideRemovesAScene) {
    panel.SetPanel(Talk("A1", {{CharacterPosition::Left, "One"}, {CharacterPosition::Right, "Two"}}));
    panel.OnDialogueSkip();
    // The repeated skip finds no running entry, so the count stays at one.
    panel.OnDialogueSkip();
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_FALSE(panel.gameObject().activeSelf());

    panel.SetPanel(Talk("A2", {{CharacterPosition::Left, "Three"}}));  // started by the skip, before the hide
    // Hiding the view discards the running scene without completing its entry, so the count below
    // is still the one from the skip.
    panel.OnViewHide();
    RunFrames(1);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(Clones(), 0);
    EXPECT_EQ(completed.size(), 1u);
}

}  // namespace
}  // namespace game::dialogue_test
