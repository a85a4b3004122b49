/*
 * Builds a small character out of engine objects and runs its setup, clip playback, saved idle
 * state and material transitions on simulated time. Figure wires the components; Initialize then
 * binds the bones and takes in the task clips before anything is played. Advance and RunFrames
 * move the clock, and the checks read back the playing animation text, callback counters, material
 * values and the preference store. That store carries state from one figure to the next when a
 * second run of the game is imitated.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/material/Material.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterItemBone.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantFloatFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantTransformControlFxEffect.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using Clip = std::shared_ptr<AnimationClipData>;

// Builds one clip. An overridden time of 0 leaves the animation at its own length, and next chains
// a follow-up clip that starts once this one's time is over.
Clip MakeClip(const std::string& id, float overridden = 0.0f, bool looping = false, bool saves = false,
              Clip next = nullptr) {
    auto clip = std::make_shared<AnimationClipData>();
    clip->Id = ComponentId(id);
    clip->overriddenTime = overridden;
    clip->IsLooping = looping;
    clip->isChangeSaveState = saves;
    clip->animationClipData = std::move(next);
    return clip;
}

std::shared_ptr<const engine::SkeletonData> Skeleton() {
    return engine::SkeletonData::Load(engine::ContentFile::FromText("mira", R"({"bones":[{"name":"root"}],
        "animations":[{"name":"Idle_Normal","duration":2},{"name":"Idle_Sad","duration":2},
                      {"name":"Wave","duration":0.8},{"name":"Idle_Happy","duration":1.5}]})"));
}

/// A character as the content builds one: the skeleton on the root, two bones and an item.
struct Figure {
    Figure() {
        root = &engine::GameObject::Create("Mira");
        skeleton = &root->AddComponent<engine::SkeletonAnimation>();
        skeleton->Initialize(Skeleton());
        character = &root->AddComponent<Character>();
        character->characterAnimator = &root->AddComponent<CharacterAnimator>();
        character->characterItemBoneMapper = &root->AddComponent<CharacterItemBoneMapper>();
        character->characterMaterialItemMapper = &root->AddComponent<CharacterItemsMapper>();
        character->characterRendererHandler = &root->AddComponent<CharacterRenderersHandler>();
        CharacterRigAnimationNonUI& rig = root->AddComponent<CharacterRigAnimationNonUI>();
        rig.skeletonAnimation = skeleton;
        character->characterRigAnimationNonUI = &rig;
        engine::GameObject& head = engine::GameObject::Create("Head", root);
        head.AddComponent<CharacterItemBone>();
        headSprite = &head.AddComponent<engine::SpriteRenderer>();
        engine::GameObject& hand = engine::GameObject::Create("Hand", root);
        hand.SetActive(false);
        hand.AddComponent<CharacterItemBone>();
        engine::GameObject& item = engine::GameObject::Create("Hat", root);
        tint = &item.AddComponent<InstantFloatFxEffect>();
        // Effects name their bone as text, and Initialize resolves it among the bone objects under
        // the root, so the text must equal the name of one of them.
        tint->boneName = "Head";
        tint->floatProperty.shaderPropertyId = LumaroId("_tint");
        tint->floatProperty.propertyValue = 0.5f;
        nudge = &item.AddComponent<InstantTransformControlFxEffect>();
        nudge->boneName = "Hand";
    }

    CharacterAnimator& Animator() { return *character->CharacterAnimator(); }
    std::string Playing() const { return skeleton->animationState()->CurrentAnimationsText(); }

    engine::GameObject* root = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::SpriteRenderer* headSprite = nullptr;
    Character* character = nullptr;
    InstantFloatFxEffect* tint = nullptr;
    InstantTransformControlFxEffect* nudge = nullptr;
};

class CharacterTest : public EngineWorldTest {
protected:
    // The store goes in after the members, Figure included, have been built; this is early enough
    // because the tests call Initialize in their bodies.
    CharacterTest() { engine::Prefs::Use(store); }
    // Takes the store out of the global Prefs before the member that holds it is destroyed, so the
    // next test does not inherit it.
    ~CharacterTest() override { engine::Prefs::Use(nullptr); }

    CharacterAnimator& Animator() { return figure.Animator(); }
    std::string Playing() const { return figure.Playing(); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    // Must stay declared ahead of the pointers below: members are initialized in declaration
    // order, and those pointers are copied from it.
    Figure figure;
    engine::GameObject* root = figure.root;
    engine::SkeletonAnimation* skeleton = figure.skeleton;
    engine::SpriteRenderer* headSprite = figure.headSprite;
    Character* character = figure.character;
    InstantFloatFxEffect* tint = figure.tint;
    InstantTransformControlFxEffect* nudge = figure.nudge;
};

TEST_F(CharacterTest, InitializeBindsBoneTargetsAndGathersEveryRendererAndClip) {
    // Task 4 has both clips and task 5 a null pre clip. Null clips get no entry, so the lookups
    // hold 1 pre clip and 2 post clips.
    character->Initialize(3, {{4, MakeClip("Wave"), MakeClip("Idle_Happy")}, {5, nullptr, MakeClip("Wave")}});

    tint->PlayEffect();
    EXPECT_FLOAT_EQ(headSprite->material()->GetFloat("_tint"), 0.5f);
    nudge->positionOffset = {0.0f, 1.0f, 0.0f};
    nudge->applyPosition = true;
    nudge->PlayEffect();
    EXPECT_FLOAT_EQ(root->Find("Hand")->transform().localPosition().y, 1.0f);  // the inactive bone too
    EXPECT_EQ(character->CharacterRenderersHandler()->renderers.size(), 2u);   // skeleton and head
    EXPECT_EQ(Animator().PreTaskLookup().size(), 1u);
    EXPECT_EQ(Animator().PostTaskLookup().size(), 2u);
}

TEST_F(CharacterTest, InitializeFailsOnContentFaults) {
    struct Case {
        const char* name;
        std::function<void(Figure&)> spoil;
        std::vector<TaskAnimationData> clips;
    };
    const std::vector<Case> cases = {
        {"unknown bone", [](Figure& f) { f.tint->boneName = "Tail"; }, {}},
        {"repeated bone",
         [](Figure& f) { engine::GameObject::Create("Head", f.root).AddComponent<CharacterItemBone>(); },
         {}},
        {"repeated task clip",
         [](Figure&) {},
         {{4, MakeClip("Wave"), nullptr}, {4, MakeClip("Wave"), nullptr}}},
    };
    for (const Case& fault : cases) {
        // A new figure per case, spoiled before Initialize, keeps one fault from carrying over
        // into the next; the fixture's own figure takes no part.
        Figure fresh;
        fault.spoil(fresh);
        EXPECT_ANY_THROW(fresh.character->Initialize(1, fault.clips)) << fault.name;
    }
}

TEST_F(CharacterTest, AChainOfClipsRunsTheCallersActionAfterEveryOverride) {
    character->Initialize(1, {});
    int done = 0;
    Animator().PlayAnimation(
        MakeClip("Wave", 1.0f, false, false, MakeClip("Wave", 0.0f, false, false, MakeClip("Wave", 2.0f))),
        [&] { ++done; });
    // The chain lasts 1.0 + 0.8 + 2.0 = 3.8 s: the middle clip has no override and runs for Wave's
    // own 0.8 s. At 3.7 s the action is still due, and at 3.85 s it has run once.
    Advance(3.7);
    EXPECT_EQ(done, 0);
    Advance(0.15);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Playing(), "Wave");  // each clip played once, never looping
}

TEST_F(CharacterTest, PreAndPostTaskClips) {
    character->Initialize(1,
                          {{4, MakeClip("Wave", 0.0f, true, false, MakeClip("Idle_Happy", 1.0f)), nullptr}});
    int done = 0;
    Animator().PlayPreTaskAnimation(4, [&] { ++done; });
    EXPECT_EQ(done, 1);  // a looping pre-task clip does not hold the task
    EXPECT_EQ(Playing(), "Wave");
    // Wave takes 0.8 s, so 0.85 s is just past its first pass; the loop flag does not hold back
    // the follow-up.
    Advance(0.85);
    EXPECT_EQ(Playing(), "Idle_Happy");  // its follow-up still plays
    // Task 7 has no entry and task 4 has a null post clip; both count as no clip, which takes the
    // counter from 1 to 3.
    Animator().PlayPreTaskAnimation(7, [&] { ++done; });
    Animator().PlayPostTaskAnimation(4, [&] { ++done; });
    EXPECT_EQ(done, 3);  // no clip: at once
}

TEST_F(CharacterTest, AMissingAnimationIsLoggedAndCompletesAtOnce) {
    character->Initialize(1, {});
    engine::LogCapture log;
    int done = 0;
    Animator().PlayAnimation(MakeClip("Jump"), [&] { ++done; });
    RunFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Animation not found: [Jump] with Exception ["));
}

TEST_F(CharacterTest, TheDefaultIdleClipIsSavedPerScenario) {
    character->Initialize(3, {});
    Animator().PlayDefaultAnimation();
    EXPECT_EQ(Playing(), "Idle_Normal (loop)");

    int postDone = 0;
    // The isChangeSaveState flag makes this clip the saved default as soon as it starts, under the
    // scenario id 3, without waiting out the 5 s override.
    Animator().PlayAnimation(MakeClip("Idle_Happy", 5.0f, true, true), [&] { ++postDone; });
    EXPECT_EQ(engine::Prefs::GetString("metaCharacterAnimationState"),
              R"({"charAnimStateBinding":{"3":"Idle_Happy"}})");
    Animator().PlayDefaultAnimation();  // drops the wait of the clip before
    // 6 s is longer than the dropped 5 s wait, so a callback still pending would have fired by
    // now.
    Advance(6.0);
    EXPECT_EQ(postDone, 0);

    // After this the fixture's copied pointers refer to a destroyed figure, so the rest of the
    // test goes through nextRun.
    engine::Destroy(*root);
    Figure nextRun;  // a new load reads the saved defaults again
    nextRun.character->Initialize(3, {});
    nextRun.Animator().PlayDefaultAnimation();
    EXPECT_EQ(nextRun.Playing(), "Idle_Happy (loop)");
    nextRun.Animator().PlayInitialAnimation();
    EXPECT_EQ(nextRun.Playing(), "Idle_Sad (loop)");
}

TEST_F(CharacterTest, ADamagedSavedStateIsLoggedAndForgotten) {
    // Written before Initialize, so that loading the saved state meets text that does not parse;
    // the character then plays the same default as with an empty store.
    engine::Prefs::SetString("metaCharacterAnimationState", "{not json");
    engine::LogCapture log;
    character->Initialize(3, {});
    Animator().PlayDefaultAnimation();
    EXPECT_EQ(Playing(), "Idle_Normal (loop)");
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CharacterTest, TransitionsDriveTheMaterialValues) {
    character->Initialize(1, {});
    CharacterRenderersHandler& renderers = *character->CharacterRenderersHandler();
    int done = 0;
    renderers.FadeCharacter([&] { ++done; });
    renderers.BlackoutCharacter([&] { ++done; });  // one at a time: ignored
    Advance(0.15);
    const float halfway = headSprite->material()->GetFloat("_mainOpacity");
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    Advance(0.25);
    EXPECT_EQ(done, 1);
    // The finished fade switches the object off and puts the opacity back to 1, so a later
    // activation shows the character at full opacity. The counter is 1 and not 2 because the
    // ignored blackout drops its callback as well.
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FLOAT_EQ(headSprite->material()->GetFloat("_mainOpacity"), 1.0f);

    // A null callback is accepted here, and starting the blackout switches the faded-out root on
    // again.
    renderers.BlackoutCharacter(nullptr);
    EXPECT_TRUE(root->activeSelf());
    Advance(0.4);
    EXPECT_FLOAT_EQ(skeleton->material()->GetFloat("_blackout"), 1.0f);
    renderers.UndoCharacterBlackout(engine::AnimationCurve::Linear(0, 0, 1, 1), [&] { ++done; });
    // The undo takes the value from 1 back to 0. With the linear curve it reads about 0.5 after
    // 0.6 s and has reached 0 by 1.3 s.
    Advance(0.6);
    EXPECT_NEAR(skeleton->material()->GetFloat("_blackout"), 0.5f, 0.05f);
    Advance(0.7);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(skeleton->material()->GetFloat("_blackout"), 0.0f);
}

}  // namespace
}  // namespace game
