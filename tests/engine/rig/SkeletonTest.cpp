/*
 * Checks the rig classes from loading to playback. Small JSON figures go through
 * SkeletonData::Load, and the data then feeds a skeleton, which holds slots, skins and draw order,
 * and an animation state, which moves tracks on by the seconds passed to Update and calls
 * listeners. The fixture tests put the same data in a component driven by the world's time, and
 * split its slots into separately drawn parts. The last test maps animation names to motions and
 * needs no data.
 */
#include "engine/rig/Skeleton.h"

#include <gtest/gtest.h>

#include "engine/rig/AnimationState.h"
#include "engine/rig/RigDrawer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonRenderSeparator.h"
#include "engine/rig/SkinnedPart.h"
#include "tests/support/EngineWorld.h"

namespace {

// Slot order matters to the tests: body is 0, hat 1 and face 2. The hat starts empty and its
// attachment is in the garden skin alone, while the face's two are in the default skin. The
// durations of 2.0, 1.0 and 0.5 seconds are what the timing checks count against.
constexpr const char* kFigure = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 40}, {"name": "head", "parent": "body"}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body_normal"},
            {"name": "hat", "bone": "head"},
            {"name": "face", "bone": "head", "attachment": "face_smile"}],
  "skins": [{"name": "default", "attachments": {"face": ["face_smile", "face_sad"]}},
            {"name": "garden", "attachments": {"hat": ["hat_straw"]}}],
  "animations": [{"name": "Idle_Normal", "duration": 2.0}, {"name": "Happy", "duration": 1.0},
                 {"name": "Talk", "duration": 0.5}]
})";

std::shared_ptr<const engine::SkeletonData> Figure() {
    return engine::SkeletonData::Load(engine::ContentFile::FromText("Rigs/Gardener", kFigure));
}

}  // namespace

// Each case breaks one thing and expects the path of the offending element. In the rotate case
// that is key [1], because its time 0.2 comes before the 0.5 of key [0]. A rotate key takes two
// numbers, but a translate key with two is refused. Bare attachment names load in kFigure, where
// nothing has a size; once the default skin gives sizes, a name without one, such as hair_green or
// bald, is an error.
TEST(SkeletonDataTest, BadJsonNamesTheAssetAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"slots": []})", "bones"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "a", "bone": "arm"}]})", "slots[0].bone"},
        {R"({"bones": [{"name": "root", "parent": "sky"}]})", "bones[0].parent"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "Idle"}]})", "animations[0].duration"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "Idle", "duration": -1}]})",
         "animations[0].duration"},
        {R"({"bones": [{"name": "root"}], "skins": [{"name": "x", "attachments": {"hat": ["a"]}}]})",
         "skins[0].attachments.hat"},
        // A skin lists an attachment that nothing places on a bone.
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "hair", "bone": "root"}],
             "skins": [{"name": "default", "attachments": {"hair": {"hair_red": {"width": 1, "height": 1}}}},
                       {"name": "punk", "attachments": {"hair": ["hair_green"]}}]})",
         "skins.punk.attachments.hair"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "hair", "bone": "root", "attachment": "bald"}],
             "skins": [{"name": "default", "attachments": {"hair": {"hair_red": {"width": 1, "height": 1}}}}]})",
         "slots[0].attachment"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "hair", "bone": "root"}],
             "skins": [{"name": "default", "attachments": {"hair": {"hair_red": {"width": 0, "height": 1}}}}]})",
         "skins[0].attachments.hair.hair_red.width"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "Wave", "duration": 1,
             "bones": {"arm": {"rotate": [[0, 1]]}}}]})",
         "animations[0].bones.arm"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "Wave", "duration": 1,
             "bones": {"root": {"rotate": [[0.5, 1], [0.2, 3]]}}}]})",
         "animations[0].bones.root.rotate[1]"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "Wave", "duration": 1,
             "bones": {"root": {"translate": [[0, 1]]}}}]})",
         "animations[0].bones.root.translate[0]"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "Wave", "duration": 1,
             "bones": {"root": {"shear": [[0, 1]]}}}]})",
         "animations[0].bones.root.shear"},
        {R"({"height": 0, "bones": [{"name": "root"}]})", "height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // Load has to throw before the next line is reached. An exception of another type
            // isn't caught here and fails the test as well.
            engine::SkeletonData::Load(engine::ContentFile::FromText("Rigs/Broken", c.json));
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.Asset(), "Rigs/Broken");
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}

TEST(SkeletonTest, SetupPoseSkinsAndAttachments) {
    engine::Skeleton skeleton(Figure());
    ASSERT_EQ(skeleton.Slots().size(), 3u);
    EXPECT_EQ(skeleton.FindSlot("body")->attachment->name, "body_normal");
    EXPECT_FALSE(skeleton.FindSlot("hat")->attachment);

    // Slot 1 is the hat. No skin has been chosen yet, so the lookup finds nothing, and setting the
    // same name throws instead of leaving the slot empty.
    EXPECT_FALSE(skeleton.GetAttachment(1, "hat_straw"));  // only in the garden skin
    EXPECT_THROW(skeleton.SetAttachment("hat", "hat_straw"), std::invalid_argument);
    skeleton.SetSkin("garden");
    skeleton.SetAttachment("hat", "hat_straw");
    skeleton.SetAttachment("face", "face_sad");  // the default skin still counts
    EXPECT_EQ(skeleton.GetAttachment(1, "hat_straw"), (engine::Attachment{"hat_straw", 1}));
    EXPECT_THROW(skeleton.SetSkin("winter"), std::invalid_argument);

    // DrawOrder gives the live list of slot indices, so the swap turns it into 2, 1, 0. The reset
    // then has to undo this as well as the two attachments set above.
    std::swap(skeleton.DrawOrder()[0], skeleton.DrawOrder()[2]);
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(skeleton.FindSlot("hat")->attachment);
    EXPECT_EQ(skeleton.FindSlot("face")->attachment->name, "face_smile");
}

TEST(AnimationStateTest, CompletionFiresAfterTheDurationAndNeverWhenLooping) {
    engine::AnimationState state(Figure());
    int entryCompletes = 0;
    int stateCompletes = 0;
    // The state's listener hears completions on any track, the entry's own listener just those of
    // Happy, so the two counts are kept apart.
    state.onComplete.AddListener(&state, [&](engine::TrackEntry&) { ++stateCompletes; });
    std::shared_ptr<engine::TrackEntry> happy = state.SetAnimation(0, "Happy", false);
    happy->onComplete.AddListener(&state, [&](engine::TrackEntry&) { ++entryCompletes; });
    state.Update(0.9f);
    EXPECT_EQ(entryCompletes, 0);
    // The time is now 1.1, past the duration of 1.0; at 0.9 nothing had fired.
    state.Update(0.2f);
    EXPECT_EQ(entryCompletes, 1);
    EXPECT_EQ(stateCompletes, 1);
    state.Update(5.0f);
    EXPECT_EQ(entryCompletes, 1);                       // once
    EXPECT_EQ(state.CurrentAnimationsText(), "Happy");  // holds its last frame

    // A different track, so Happy stays on track 0 and the text further down names both in track
    // order. The ten seconds that follow are five rounds of Idle_Normal, and none may count as a
    // completion.
    std::shared_ptr<engine::TrackEntry> idle = state.SetAnimation(1, "Idle_Normal", true);
    EXPECT_TRUE(happy->IsComplete());
    for (int i = 0; i < 10; ++i)
        state.Update(1.0f);
    EXPECT_FALSE(idle->IsComplete());
    EXPECT_EQ(stateCompletes, 1);
    EXPECT_EQ(state.CurrentAnimationsText(), "Happy, Idle_Normal (loop)");
    EXPECT_THROW(state.SetAnimation(0, "Dance", false), std::invalid_argument);
}

TEST(AnimationStateTest, AddAnimationQueuesAfterTheCurrent) {
    engine::AnimationState state(Figure());
    std::vector<std::string> log;
    // The listeners go in before the first SetAnimation, so no start can be missed in the log.
    state.onStart.AddListener(&state,
                              [&](engine::TrackEntry& e) { log.push_back("start " + e.animationName()); });
    state.onEnd.AddListener(&state,
                            [&](engine::TrackEntry& e) { log.push_back("end " + e.animationName()); });
    state.SetAnimation(0, "Happy", false);
    // With a delay of 0 an added entry starts when the one before it completes: Talk at 1.0 and
    // Idle_Normal at 1.5.
    std::shared_ptr<engine::TrackEntry> talk = state.AddAnimation(0, "Talk", false, 0.0f);
    std::shared_ptr<engine::TrackEntry> idle = state.AddAnimation(0, "Idle_Normal", true, 0.0f);
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "Happy");
    state.Update(0.6f);  // Happy is done at 1.0; Talk has played 0.1
    EXPECT_EQ(state.GetCurrent(0), talk);
    EXPECT_NEAR(talk->trackTime(), 0.1f, 1e-4f);
    // The total is now 1.6, so Talk ended at 1.5. In the log the old entry's end comes before the
    // next one's start.
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_EQ(log, (std::vector<std::string>{"start Happy", "end Happy", "start Talk", "end Talk",
                                             "start Idle_Normal"}));

    // Clearing ends the entry that is playing, even a looping one, and leaves the track empty for
    // the delayed case below.
    state.ClearTracks();
    EXPECT_EQ(log.back(), "end Idle_Normal");
    EXPECT_EQ(state.CurrentAnimationsText(), "");
    // On an empty track a delayed entry waits before it starts.
    std::shared_ptr<engine::TrackEntry> late = state.AddAnimation(0, "Talk", false, 0.5f);
    state.Update(0.3f);
    EXPECT_EQ(log.back(), "end Idle_Normal");
    state.Update(0.3f);
    EXPECT_EQ(log.back(), "start Talk");
}

// Adds nothing of its own: it gives these tests a suite name, while the base fixture supplies
// Spawn and Advance.
class SkeletonAnimationTest : public EngineWorldTest {};

TEST_F(SkeletonAnimationTest, PlaysByScaledGameTimeAndPausesWhenDisabled) {
    engine::SkeletonAnimation& figure = Spawn<engine::SkeletonAnimation>("Character");
    figure.Initialize(Figure());
    int completes = 0;
    figure.animationState()
        ->SetAnimation(0, "Happy", false)
        ->onComplete.AddListener(&figure, [&](engine::TrackEntry&) { ++completes; });
    // Animation time runs at twice game time: 0.4 s gives 0.8, short of Happy's 1.0. The 0.15 s
    // after the pause adds 0.3 and makes 1.1. Had the disabled second counted, the completion
    // would have come during it.
    figure.timeScale = 2.0f;
    Advance(0.4);
    EXPECT_EQ(completes, 0);
    figure.SetEnabled(false);
    Advance(1.0);
    EXPECT_EQ(completes, 0);  // paused
    figure.SetEnabled(true);
    Advance(0.15);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(figure.AnimationDuration("Idle_Normal"), 2.0f);
    // An unknown name gives 0 here, whereas SetAnimation throws for one.
    EXPECT_EQ(figure.AnimationDuration("Dance"), 0.0f);
}

TEST_F(SkeletonAnimationTest, SeparatorSplitsTheDrawOrderAndPartsKeepTheirBlocks) {
    engine::SkeletonAnimation& figure = Spawn<engine::SkeletonAnimation>("Character");
    figure.Initialize(Figure());
    auto& separator = figure.gameObject().AddComponent<engine::SkeletonRenderSeparator>();
    // The named slot closes its part: body is slot 0, so the first part ends at 0 and the second
    // begins at 1. The names have to be set before Split reads them.
    separator.separatorSlotNames = {"body"};
    separator.Split(*figure.skeleton());
    ASSERT_EQ(separator.partsRenderers().size(), 2u);
    EXPECT_EQ(separator.partsRenderers()[0].lastSlot, 0);
    EXPECT_EQ(separator.partsRenderers()[1].firstSlot, 1);

    engine::MaterialPtr shared = engine::Material::Create("Character");
    for (engine::SkeletonPartsRenderer& part : separator.partsRenderers()) {
        part.materials.SetSharedMaterial(shared);
        engine::MaterialPropertyBlock block;
        // The block is a local that is filled, changed and handed back; without SetPropertyBlock
        // the value would not reach the part. The material is written separately, through
        // material(), so the shared one must stay untouched.
        part.GetPropertyBlock(block);
        block.SetInt("_MaskInteraction", 1);
        part.material()->SetInt("_MaskInteraction", 1);
        part.SetPropertyBlock(block);
        part.sortingOrder = 12;
    }
    engine::MaterialPropertyBlock readBack;
    separator.partsRenderers()[1].GetPropertyBlock(readBack);
    EXPECT_EQ(readBack.GetInt("_MaskInteraction"), 1);
    EXPECT_FALSE(shared->HasInt("_MaskInteraction"));  // each part wrote its own instance

    auto& face = figure.gameObject().AddComponent<engine::SkinnedPart>();
    face.blendShapeNames = {"mouth_open", "blink"};
    // Weights go by position in blendShapeNames, so 1 is blink. Index 5 is out of range: writing
    // it logs a warning, doesn't throw, and reading it gives 0. The capture has to exist before
    // that call to see the warning.
    face.SetBlendShapeWeight(1, 80.0f);
    EXPECT_EQ(face.GetBlendShapeWeight(1), 80.0f);
    engine::LogCapture log;
    face.SetBlendShapeWeight(5, 1.0f);
    EXPECT_EQ(face.GetBlendShapeWeight(5), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no blend shape 5"));
}

// Some names hold two known words, and the table fixes which one wins: Sad over Idle in Idle_Sad,
// and Talk over Happy in Talk_Happy.
TEST(RigDrawerTest, MotionComesFromTheAnimationName) {
    struct Case {
        const char* name;
        engine::RigMotion motion;
    } cases[] = {
        {"Idle_Normal", engine::RigMotion::Bob},  {"Idle_Sad", engine::RigMotion::Droop},
        {"Talk_Happy", engine::RigMotion::Sway},  {"Happy", engine::RigMotion::Jump},
        {"Customer_In", engine::RigMotion::Walk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::RigDrawer::MotionFor(c.name), c.motion);
    }
    EXPECT_NE(engine::RigDrawer::MotionFor("Pointing"), engine::RigMotion::Walk);  // "in" only as a word
}
