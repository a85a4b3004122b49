/*
 * Checks that a callback handed to WaitAndCall runs after the named clip's length, or a frame
 * later when the controller has no such clip. Both waits begin before the animator's object is
 * switched off, so they must not depend on that object staying active.
 */
#include "game/MainGame/FX/AnimationHandler.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class AnimationHandlerTest : public EngineWorldTest {
protected:
    AnimationHandler& handler = Spawn<AnimationHandler>("AnimationHandler");
    engine::Animator& animator = Spawn<engine::Animator>("Popup");
};

TEST_F(AnimationHandlerTest, WaitsTheClipLengthOrOneFrameForAnUnknownClipEvenWithTheCallerOff) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip clip;
    clip.name = "Open";
    clip.length = 0.5f;
    controller->clips.push_back(clip);
    animator.controller = controller;
    EXPECT_FLOAT_EQ(AnimationHandler::GetAnimatorClipLength(animator, "Open"), 0.5f);
    EXPECT_FLOAT_EQ(AnimationHandler::GetAnimatorClipLength(animator, "Close"), 0.0f);

    int opened = 0;
    int closed = 0;
    handler.WaitAndCall(animator, "Open", [&] { ++opened; });
    handler.WaitAndCall(animator, "Close", [&] { ++closed; });
    animator.gameObject().SetActive(false);
    EXPECT_EQ(closed, 0);
    RunFrames(1);
    EXPECT_EQ(closed, 1);
    // The single frame plus 0.4 s is still short of the 0.5 s clip; the next 0.1 s takes it past
    // the end.
    Advance(0.4);
    EXPECT_EQ(opened, 0);
    Advance(0.1);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace game
