/*
 * Checks when the camera blur runs and what it writes. The fixture calls the render step directly
 * on a striped picture and tells from a marker colour whether the destination was written, which
 * covers the continuous and one-time modes and the odd settings. The BlurHandler test goes through
 * the camera's post-process hook instead, where toggling must add the blur, show the tint and ask
 * for one pass.
 */
#include "game/MainGame/MobileBlur/MobileBlur.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/material/PostProcess.h"
#include "engine/world/Camera.h"
#include "game/MainGame/MobileBlur/BlurHandler.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// The stripes are black and white, so any average of them has equal red and green, while this
// colour has 255 and 0.
constexpr engine::Color32 kUnwritten(255, 0, 255, 255);  // no blur of the stripes gives it

// A 64 x 32 picture of sharp stripes, and a destination marked as unwritten.
class MobileBlurTest : public EngineWorldTest {
protected:
    MobileBlurTest() : source(64, 32), destination(64, 32) {
        // Columns repeat as two white, two black, so pixels two apart always differ by the full
        // 255 in the source.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                source.Pixels().At(x, y) =
                    x % 4 < 2 ? engine::Color32(255, 255, 255, 255) : engine::Color32(0, 0, 0, 255);
        blur = &engine::GameObject::Create("Camera").AddComponent<MobileBlur>();
        blur->material = engine::Material::Create("MobileBlur");
    }
    // One rendered frame: whether the render step wrote the destination.
    bool Frame() {
        // Marked again each time, so a picture left from an earlier frame is not taken for a new
        // pass.
        destination.Clear(engine::Color(kUnwritten));
        blur->OnRenderImage(source, destination);
        return destination.GetPixel(0, 0) != kUnwritten;
    }

    engine::RenderTexture source;
    engine::RenderTexture destination;
    MobileBlur* blur = nullptr;
};

TEST_F(MobileBlurTest, ContinuousModeBlursAtItsRateAndClampsASlowRateOnce) {
    blur->executionMode = MobileBlur::EXECUTION_MODE::CONTINOUS;
    // Four quarters make a whole, so the fourth and eighth frames blur and the ones between are
    // skipped.
    blur->freq = 25.0f;  // 0.25 a frame
    std::vector<bool> passes;
    for (int i = 0; i < 8; ++i)
        passes.push_back(Frame());
    EXPECT_EQ(passes, (std::vector<bool>{false, false, false, true, false, false, false, true}));

    engine::LogCapture log;
    blur->freq = 0.1f;
    EXPECT_FALSE(Frame()) << "the frame that finds the bad rate skips its pass";
    EXPECT_FLOAT_EQ(blur->freq, 0.16f);
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Frame());
    // A second bad rate is used to show that the error is logged once, not once per bad value.
    blur->freq = 0.05f;
    Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Blue Update Rate must be greater than or equal to 0.16f"));
}

TEST_F(MobileBlurTest, OneTimeModeBlursOncePerRequestAndKeepsTheChainsResult) {
    // No request has been made yet, so the first frame must leave the destination alone. A request
    // is used up by the frame that serves it.
    EXPECT_FALSE(Frame());
    blur->UpdateBlur();
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
    // Three passes: quarter, eighth, back to the quarter, which is composited.
    engine::SpritePtr blurred = blur->material->GetTexture("_BlurTex");
    ASSERT_NE(blurred, nullptr);
    // A quarter of 64 x 32 is 16 x 8; had the chain ended on its eighth-size step, this would be 8
    // x 4.
    EXPECT_EQ(blurred->Width(), 16);
    EXPECT_EQ(blurred->Height(), 8);
    EXPECT_GE(engine::RenderTexture::PooledCount(), 2) << "the steps went back to the pool";
    // The stripes are gone: neighbours differ far less than in the source.
    engine::Color32 a = destination.GetPixel(30, 16), b = destination.GetPixel(32, 16);
    // Column 30 is black (30 % 4 is 2) and column 32 is white, so they start 255 apart.
    EXPECT_LT(std::abs(a.r - b.r), 120);
}

TEST_F(MobileBlurTest, NoAmountCopiesUnchangedAndAnUnknownPassCountCompositesNoBlur) {
    // With no amount the pass still counts and writes the destination, but as a plain copy that
    // never sets a blur texture.
    blur->BlurAmount = 0.0f;
    blur->UpdateBlur();
    ASSERT_TRUE(Frame());
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(destination.GetPixel(x, 5), source.GetPixel(x, 5));
    EXPECT_EQ(blur->material->GetTexture("_BlurTex"), nullptr);

    blur->BlurAmount = 1.0f;
    // No chain exists for six passes, so the composite runs without a blur texture and the picture
    // comes out as it went in.
    blur->NumberOfPasses = 6;
    blur->UpdateBlur();
    ASSERT_TRUE(Frame());
    EXPECT_EQ(blur->material->GetTexture("_BlurTex"), nullptr);
    EXPECT_EQ(destination.GetPixel(1, 5), source.GetPixel(1, 5));
    EXPECT_FALSE(blur->material->IsKeywordEnabled("KERNEL"));
    // The keyword is set during a pass, so a new request and a frame are needed before the kernel
    // size shows on the material.
    blur->KernelSize = 3;
    blur->UpdateBlur();
    Frame();
    EXPECT_TRUE(blur->material->IsKeywordEnabled("KERNEL"));
}

TEST(BlurHandlerTest, TogglesTheCamerasBlurAndTintWithSettingsCopiedOnce) {
    // Declared first so that it is destroyed last, after the locals that refer to objects living
    // in it.
    testing_support::EngineWorld engine;
    engine::GameObject& eye = engine::GameObject::Create("Meta Camera");
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    engine::GameObject& tintObject = engine::GameObject::Create("BlackTint");
    engine::SpriteRenderer& tint = tintObject.AddComponent<engine::SpriteRenderer>();
    // Starts hidden, so finding it enabled later can only come from the toggle.
    tint.SetEnabled(false);
    BlurHandler& handler = engine::GameObject::Create("BlurHandler").AddComponent<BlurHandler>();
    handler.blackTint = &tint;
    auto settings = std::make_shared<BlurSettingsSO>();
    settings->NumberOfPasses = 2;
    settings->material = engine::Material::Create("MobileBlur");
    settings->tintColor = engine::Color(0.0f, 0.0f, 0.0f, 0.4f);
    handler.metaBlurSettings = settings;

    handler.ToggleBlur(true, &eye);
    handler.ToggleBlur(true, &eye);  // the same frame: still one pass
    MobileBlur* blur = eye.GetComponent<MobileBlur>();
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->NumberOfPasses, 2);
    EXPECT_TRUE(tint.enabled());
    EXPECT_FLOAT_EQ(tint.color.a, 0.4f);
    // The component already holds 2; the later check for 2 fails if a toggle reads the settings
    // again.
    settings->NumberOfPasses = 4;  // later toggles copy nothing

    engine::RenderTexture frame(32, 32);
    // The output is cleared before the first run, so it needs its size by now.
    engine::PostProcess::Output(camera.postProcessKey()).Resize(32, 32);
    int writes = 0;
    for (int i = 0; i < 3; ++i) {
        engine::PostProcess::Output(camera.postProcessKey()).Clear(engine::Color(kUnwritten));
        ASSERT_TRUE(engine::PostProcess::Run(camera.postProcessKey(), frame));
        if (engine::PostProcess::Output(camera.postProcessKey()).GetPixel(0, 0) != kUnwritten) ++writes;
    }
    // Two toggles before the first frame merge into one request, so of three frames just one
    // writes.
    EXPECT_EQ(writes, 1);

    handler.ToggleBlur(true, &eye);  // another frame, another pass
    EXPECT_EQ(blur->NumberOfPasses, 2);
    engine::PostProcess::Output(camera.postProcessKey()).Clear(engine::Color(kUnwritten));
    engine::PostProcess::Run(camera.postProcessKey(), frame);
    EXPECT_NE(engine::PostProcess::Output(camera.postProcessKey()).GetPixel(0, 0), kUnwritten);

    // Switching off must also remove the hook, or the camera would keep running an idle render
    // step.
    handler.ToggleBlur(false, &eye);
    EXPECT_FALSE(blur->enabled());
    EXPECT_FALSE(tint.enabled());
    EXPECT_FALSE(engine::PostProcess::HasHooks(camera.postProcessKey()));
}

}  // namespace
}  // namespace game
