/*
 * Runs cinematic entries, in which each step pairs a clip with a caption, and checks when a tap is
 * offered and what ends the entry. Cinematic makes a template around a small skeleton in memory,
 * Steps puts it into an entry, and SetPanel makes a clone of it under the panel. A chain ending in
 * a loop waits for a tap, and one ending without a loop completes the entry by itself.
 * OnDialogueSkip completes the entry at once, while OnViewHide ends it without completing.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueCinematicPanel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/content/ContentFile.h"
#include "engine/rig/SkeletonData.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Dialogue/DialoguePanelWorld.h"

namespace game::dialogue_test {
namespace {

// Wave loops by itself; Bow is followed by Rise, which ends the chain without looping.
std::shared_ptr<const engine::Template> Cinematic() {
    // Loaded once and captured by the template's function, so all clones share the same data and
    // it lives as long as the template does.
    std::shared_ptr<const engine::SkeletonData> data =
        engine::SkeletonData::Load(engine::ContentFile::FromText(
            "Cinematic",
            R"({"bones":[{"name":"root"}],"slots":[],"skins":[{"name":"default","attachments":{}}],
            "animations":[{"name":"Wave","duration":0.5},{"name":"Bow","duration":0.4},
                          {"name":"Rise","duration":0.3}]})"));
    return std::make_shared<engine::Template>(engine::Template{
        "Cinematic", [data](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            CinematicRigAnimation& rig = root.AddComponent<CinematicRigAnimation>();
            // Both "None" and an empty id stand for no next clip: Wave uses the one, Rise the
            // other.
            rig.cinematicAnimationInfos = {{ComponentId("Wave"), ComponentId("None"), true},
                                           {ComponentId("Bow"), ComponentId("Rise"), false},
                                           {ComponentId("Rise"), ComponentId(""), false}};
            engine::GameObject& figure = engine::GameObject::Create("Skeleton", &root);
            figure.AddComponent<engine::RectTransform>();
            engine::SkeletonGraphic& skeleton = figure.AddComponent<engine::SkeletonGraphic>();
            skeleton.Initialize(data);
            rig.skeletonGraphic = &skeleton;
        }});
}

class DialogueCinematicPanelTest : public DialoguePanelTest {
protected:
    // Clips and captions belong together by position, so the two lists are given the same length
    // throughout.
    std::shared_ptr<CinematicDialogueDataSo> Steps(std::vector<ComponentId> clips,
                                                   std::vector<std::string> captions) {
        auto entry = Entry<CinematicDialogueDataSo>("C1");
        entry->cinematicRigAnimation = template_;
        entry->animationSequence = std::move(clips);
        entry->dialogueSequence = std::move(captions);
        return entry;
    }
    // True only when the button reacts and the marker is showing.
    bool TapOffered() {
        return panel.tapButton.Get()->interactable && panel.continueButton.Get()->activeSelf();
    }
    std::string Clip() {
        CinematicRigAnimation* rig = panel.cinematicAnimation.Get();
        return rig->skeletonGraphic.Get()->animationState()->GetCurrent(0)->animationName();
    }
    // With one cinematic in place the panel has three children, which gives 1.
    int Clones() {
        return static_cast<int>(panel.gameObject().Children().size()) - 2;
    }  // less caption and marker

    std::shared_ptr<const engine::Template> template_ = Cinematic();
    DialogueCinematicPanel& panel = Build<DialogueCinematicPanel>();
};

TEST_F(DialogueCinematicPanelTest, TheCaptionTypesACharacterAFrameUnderItsClipAndTheTapWaitsForTheClip) {
    panel.SetPanel(Steps({ComponentId("Wave"), ComponentId("Bow")}, {"Look!", "Bye."}));
    EXPECT_EQ(panel.gameObject().Children().front()->name(), "Cinematic");  // drawn behind the caption
    // SetPanel itself types the first character, so two frames later three are shown.
    EXPECT_EQ(Shown(panel.cinematicDialogue), "L");
    RunFrames(2);
    EXPECT_EQ(Shown(panel.cinematicDialogue), "Loo");
    EXPECT_EQ(Clip(), "Wave");
    EXPECT_FALSE(TapOffered());
    Press(panel.gameObject());  // not interactable yet
    // The index moves on as soon as a step starts, so it is 1 during the first step. Had the press
    // been accepted it would now be 2.
    EXPECT_EQ(panel.animationIndex, 1);

    // Wave lasts 0.5 s, so this passes the end of its first round, which is when the tap is
    // offered.
    Advance(0.55);
    EXPECT_TRUE(TapOffered());
    Advance(3.0);
    EXPECT_TRUE(completed.empty());  // a chain that ends in a loop waits for the tap
    Press(panel.gameObject());
    EXPECT_FALSE(TapOffered());
    EXPECT_EQ(Clip(), "Bow");
    // Bow lasts 0.4 s and Rise 0.3 s. After 0.45 s Rise is playing, and after 0.35 s more, 0.8 s
    // in all, the chain of 0.7 s is over.
    Advance(0.45);
    EXPECT_EQ(Clip(), "Rise");
    Advance(0.35);
    ASSERT_EQ(completed.size(), 1u);  // the chain ended in a clip that does not loop
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.animationIndex, 0);
    // The clone is counted a frame later, which gives its removal time to take effect.
    RunFrames(1);
    EXPECT_EQ(Clones(), 0);
}

TEST_F(DialogueCinematicPanelTest, AChainEndingWithoutALoopCompletesWhateverStepsRemain) {
    panel.SetPanel(Steps({ComponentId("Bow"), ComponentId("Wave")}, {"One", "Two"}));
    // Bow and Rise take 0.7 s together. The entry completes then, although the Wave step has not
    // been played.
    Advance(0.8);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(DialogueCinematicPanelTest, ASkipCompletesOnceAndATapAfterTheLastStepPlaysNothing) {
    panel.SetPanel(Steps({ComponentId("Wave")}, {"Only"}));
    // Past Wave's 0.5 s the button reacts, so the press below is really taken and not just
    // ignored.
    Advance(0.6);
    Press(panel.gameObject());  // past the last step: nothing to play
    EXPECT_EQ(Clip(), "Wave");
    EXPECT_TRUE(completed.empty());
    panel.OnDialogueSkip();
    // The second skip finds the entry already completed and must not report it again.
    panel.OnDialogueSkip();
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(DialogueCinematicPanelTest, TheViewsHideEndsAStepStillPlayingWithoutCompletingIt) {
    // A skip of the entry before may have started this one just before the hide.
    panel.SetPanel(Steps({ComponentId("Wave"), ComponentId("Bow")}, {"One", "Two"}));
    panel.OnViewHide();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.animationIndex, 0);
    // Well past Wave's 0.5 s, so anything still waiting for the clip to end would have run by now.
    Advance(2.0);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Clones(), 0);
}

TEST_F(DialogueCinematicPanelTest, AClipWithoutAnInfoIsRefusedByName) {
    // The rig is tested by itself here, so the clone goes straight under the canvas without a
    // panel.
    engine::GameObject& clone = engine::Instantiate(*template_, &canvas);
    CinematicRigAnimation& rig = *clone.GetComponent<CinematicRigAnimation>();
    try {
        rig.PlayAnimation("Dance", {}, {});
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No Info For Requested Animation Id: Dance");
    }
    // The time is that of Bow alone, not the 0.7 s of its chain with Rise.
    EXPECT_FLOAT_EQ(rig.GetAnimationTime("Bow"), 0.4f);
}

}  // namespace
}  // namespace game::dialogue_test
