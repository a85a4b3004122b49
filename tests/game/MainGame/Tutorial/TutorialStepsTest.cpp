/*
 * Plays single steps on the tutorial stage and checks what ends them: a tap on the highlighter, a
 * touch anywhere, or a missing target. StartOne wraps a step in a one-step Storage tutorial and
 * starts it, the test then acts on the stage or the input, and the result is read from the
 * tutorial's completion and the dim background. All cases share one manager and one stage, so a
 * test that loops must clear away each tutorial and its record. The last test drives a highlighter
 * directly, without a tutorial.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/MainGame/Tutorial/Helpers/HighlighterSizeController.h"
#include "game/MainGame/Tutorial/Steps/NonIntrusiveTapTutorialStep.h"
#include "game/MainGame/Tutorial/Steps/TapTutotialStep.h"
#include "tests/game/MainGame/Tutorial/TutorialStageFixture.h"

namespace game {
namespace {

class TutorialStepsTest : public TutorialStageFixture {
protected:
    TutorialStepsTest() { tutorials = &Manager(); }

    /// A one-step tutorial of that step, started.
    Tutorial& StartOne(const std::string& kind, const std::string& fields, const std::string& events = "{}") {
        // The texts go in as raw JSON. `events` comes last, so it may close the step's part and
        // open another one, as the finder test does; the closing brace here then ends that other
        // part.
        Tutorial& tutorial = Build(R"({"type":"Storage","steps":["step"],"parts":[{"name":"step","kind":")" +
                                   kind + R"(","fields":)" + fields + R"(,"events":)" + events + "}]}");
        RunFrames(1);
        tutorials->ActivateTutorial(TutorialType::Storage);
        RunFrames(2);
        return tutorial;
    }
    bool Done(const Tutorial& tutorial) const { return tutorial.IsTutorialCompleted(); }
    // Down and up are fed on separate frames, so that the press is seen before the release.
    void Touch(engine::Vector2 at) {
        engine::Input::FeedPointer(0, at.x, at.y, true);
        RunFrames(1);
        engine::Input::FeedPointer(0, at.x, at.y, false);
        RunFrames(1);
    }

    TutorialManager* tutorials = nullptr;
};

TEST_F(TutorialStepsTest, ATapStepDimsAtItsOpacityTheDefaultWhenNegative) {
    struct Case {
        const char* fields;
        float alpha;
    } cases[] = {{R"({"backgroundalfa":-1})", 0.62f}, {R"({"backgroundalfa":0.3})", 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Tutorial& tutorial = StartOne("TapTutotialStep", c.fields);
        EXPECT_TRUE(stage->IsBackgroundShown());
        EXPECT_FLOAT_EQ(stage->BackgroundAlpha(), c.alpha);
        stage->OnHighlighterClicked();
        EXPECT_TRUE(Done(tutorial));
        EXPECT_FALSE(stage->IsBackgroundShown());
        tutorial.gameObject().SetActive(false);  // out of the way of the next case
        // The record outlasts the tutorial object and now reads completed, which would keep the
        // next case's Storage tutorial from starting.
        tutorials->SetTutorialState(TutorialType::Storage, TutorialState::NotComplete);
    }
}

TEST_F(TutorialStepsTest, ATapStepRunsTheHandedInActionOnceAfterItEnds) {
    Tutorial& tutorial = StartOne("TapTutotialStep", "{}");
    auto* step = tutorial.tutorialSteps[0].Get();
    int served = 0;
    // The total tells order and number apart: one call after completion gives 1, two give 2, and a
    // call made too early adds 100.
    dynamic_cast<TapTutotialStep*>(step)->SetOnTapAction([&] { served += Done(tutorial) ? 1 : 100; });
    stage->OnHighlighterClicked();
    stage->OnHighlighterClicked();  // the slot was emptied by the end
    EXPECT_EQ(served, 1);
}

TEST_F(TutorialStepsTest, ATapStepWhoseFinderFindsNothingEndsByItselfOnlyWhenAskedTo) {
    // A button finder aimed at a path nothing stands on hands the step an empty action.
    const std::string events =
        R"({"OnStartStep":[{"target":"finder","call":"SetButton"}]}},
            {"name":"finder","kind":"TutorialButtonFinder","fields":{"button":"Nowhere/Button"},
             "events":{"onAssignButtonClickActionAction":[{"target":"step","call":"SetOnTapAction"}]})";
    // Without the flag the step must go on waiting for a tap, with its background shown; with it,
    // the empty action is enough to end the step.
    for (bool endWithoutTarget : {false, true}) {
        SCOPED_TRACE(endWithoutTarget);
        Tutorial& tutorial =
            StartOne("TapTutotialStep", endWithoutTarget ? R"({"_endWithoutTarget":true})" : "{}", events);
        RunFrames(2);
        EXPECT_EQ(Done(tutorial), endWithoutTarget);
        EXPECT_EQ(stage->IsBackgroundShown(), !endWithoutTarget);
        // Ends the waiting step, so that the next case does not begin with this one still on the
        // stage.
        if (!endWithoutTarget) stage->OnHighlighterClicked();
        tutorial.gameObject().SetActive(false);
        tutorials->SetTutorialState(TutorialType::Storage, TutorialState::NotComplete);
    }
}

TEST_F(TutorialStepsTest, ANonIntrusiveTapStepEndsHalfASecondAfterATouchAnywhere) {
    Tutorial& tutorial = StartOne("NonIntrusiveTapTutorialStep", R"({"_showBackground":true})");
    RunFrames(2);
    Touch({30.0f, 30.0f});  // nowhere near a lit element
    // The checks stand at 0.4 and 0.6 seconds, on either side of the half second, which leaves
    // room for the frames Touch runs.
    Advance(0.4);
    EXPECT_FALSE(Done(tutorial));
    Advance(0.2);
    EXPECT_TRUE(Done(tutorial));
    EXPECT_FALSE(stage->IsBackgroundShown());
}

TEST_F(TutorialStepsTest, AZoomRestartedMidwayComesToRestAtTheFirstPlacementsScale) {
    HighlighterSizeController& light =
        engine::GameObject::Create("Light").AddComponent<HighlighterSizeController>();
    light._highlighterSpriteRenderer = TutorialHighliterType::UiHighlighter;
    engine::Image* mask = stage->GetHighlighterTransformByType(TutorialHighliterType::UiHighlighter);
    light.ActiveHighlighter();
    Advance(0.5);
    EXPECT_GT(mask->transform().localScale().x, 5.0f);  // still zooming in
    EXPECT_FALSE(mask->raycastTarget);                  // and taking no taps meanwhile
    // Restarts while the mask is still larger than five times its size. If that passing scale were
    // taken as the resting one, the zoom would end there and not at 1.
    light.ActiveHighlighter();
    Advance(1.2);
    EXPECT_FLOAT_EQ(mask->transform().localScale().x, 1.0f);
    EXPECT_TRUE(mask->raycastTarget);
}

}  // namespace
}  // namespace game
