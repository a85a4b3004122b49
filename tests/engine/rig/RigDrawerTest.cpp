/*
 * Draws a one-bone rig through the rig drawer and checks the outcome in two ways. The first test
 * renders a plain frame, then one with a blurred backdrop, a shine and the figure, on the same
 * offscreen painter, and compares pixels in chosen areas. The second asks a recording painter
 * which sprites were drawn, before and after image files appear in a temporary content folder. The
 * sprite library's root is static state, so that test sets it first and puts it back at the end.
 */
#include "engine/rig/RigDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/TempFolder.h"
#include "engine/material/Graphics.h"
#include "engine/material/ImageFilters.h"
#include "engine/material/MaterialEffects.h"
#include "engine/render/NullPainter.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/render/SpriteLibrary.h"

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
// As x, y, width, height: the item covers 20 to 120 both ways and the figure 140 to 260 by 200 to
// 460, so they don't overlap and both fit in the frame.
const engine::RectF kItem{20, 20, 100, 100};
const engine::RectF kFigure{140, 200, 120, 260};

std::shared_ptr<const engine::SkeletonData> Figure() {
    return engine::SkeletonData::Load(engine::ContentFile::FromText("Rigs/Gardener", R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "hat", "bone": "root", "attachment": "hat_straw"},
                {"name": "apron", "bone": "root", "attachment": "apron_green"}],
      "animations": [{"name": "Happy", "duration": 1.0}]})"));
}

// A busy backdrop of stripes, so blurring it shows.
engine::SpritePtr Backdrop() {
    engine::PixelImage image(kWidth, kHeight);
    // Integer division makes 6 x 6 cells: (0, 0) is dark, (6, 0) light and (6, 6) dark again.
    // Green steps by 100 at a cell edge, which is what Variance picks up.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            image.At(x, y) =
                (x / 6 + y / 6) % 2 == 0 ? engine::Color32(40, 120, 60) : engine::Color32(230, 220, 150);
    }
    return engine::ImageFilters::ToSprite(image, "Backdrop");
}

// Mean squared step in green between horizontal neighbours, not a spread around the mean. The
// inner loop starts one pixel in so that x - 1 stays inside the area, which must be at least two
// pixels wide and one high for count to be above zero.
double Variance(const std::vector<engine::Color32>& pixels, const engine::RectF& area) {
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Bottom()); ++y) {
        for (int x = static_cast<int>(area.x) + 1; x < static_cast<int>(area.Right()); ++x) {
            double d = pixels[y * kWidth + x].g - pixels[y * kWidth + x - 1].g;
            sum += d * d;
            ++count;
        }
    }
    return sum / count;
}

int DifferentPixels(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b,
                    const engine::RectF& area) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.Right()); ++x)
            count += a[y * kWidth + x] != b[y * kWidth + x] ? 1 : 0;
    }
    return count;
}

}  // namespace

TEST(RigDrawerTest, FrameWithShineBlurAndFigureDiffersFromAPlainFrame) {
    engine::SpritePtr backdrop = Backdrop();
    engine::SpritePtr item = engine::Sprite::Placeholder("Items/L3_Watering_Can", 100, 100);
    engine::OffscreenPainter painter(kWidth, kHeight);

    painter.BeginFrame(kWidth, kHeight, engine::Color::Black());
    painter.DrawSprite(*backdrop, engine::RectF{0, 0, kWidth, kHeight});
    painter.DrawSprite(*item, kItem);
    painter.EndFrame();
    std::vector<engine::Color32> plain = painter.ReadPixels();

    // The backdrop blurred the way the board blurs the story behind it:
    // down to a quarter and an eighth and back, then composited.
    engine::MaterialPtr blur = engine::Material::Create("Blur", "Hidden/Blur");
    blur->SetFloat("_BlurAmount", 2.0f);
    engine::RenderTexture source(kWidth, kHeight);
    engine::Graphics::Blit(*backdrop, source);
    // Integer division gives 67 x 120 here and 33 x 60 below. Pass 0 does the scaling steps, and
    // the way back up overwrites this first quarter image.
    auto quarter = engine::RenderTexture::GetTemporary(kWidth / 4, kHeight / 4);
    auto eighth = engine::RenderTexture::GetTemporary(kWidth / 8, kHeight / 8);
    engine::Graphics::Blit(source, *quarter, blur.get(), 0);
    engine::Graphics::Blit(*quarter, *eighth, blur.get(), 0);
    engine::Graphics::Blit(*eighth, *quarter, blur.get(), 0);
    // The blit in pass 1 composites with this texture, so it is set before that blit and the
    // temporaries are released after it.
    blur->SetTexture("_BlurTex", quarter->ToSprite());
    engine::RenderTexture blurred(kWidth, kHeight);
    engine::Graphics::Blit(source, blurred, blur.get(), 1);
    engine::RenderTexture::ReleaseTemporary(quarter);
    engine::RenderTexture::ReleaseTemporary(eighth);

    engine::MaterialPtr shine = engine::Material::Create("Shine", "UI/Shine");
    shine->SetFloat("_Slide", 0.5f);
    shine->SetFloat("_Strength", 1.0f);
    engine::AnimationState state(Figure());
    engine::Skeleton skeleton(Figure());
    state.SetAnimation(0, "Happy", true);
    state.Update(0.25f);  // top of the jump

    painter.BeginFrame(kWidth, kHeight, engine::Color::Black());
    painter.DrawSprite(*blurred.ToSprite(), engine::RectF{0, 0, kWidth, kHeight});
    engine::MaterialEffects::DrawSprite(painter, item, kItem, {},
                                        engine::MaterialEffects::Apply(shine.get(), nullptr, {}));
    engine::RigDrawer::Draw(painter, skeleton, state, kFigure);
    painter.EndFrame();
    std::vector<engine::Color32> effects = painter.ReadPixels();
    std::filesystem::path png = std::filesystem::path(testing::TempDir()) / "rig_effects_frame.png";
    EXPECT_TRUE(painter.SavePng(png.string()));

    // Left of the figure and below the item, so just the backdrop is compared. In the plain frame
    // 18 of the 109 neighbour pairs in a row step by 100, about 1650 on average; the blurred one
    // has to stay under about 165.
    engine::RectF backdropArea{10, 150, 110, 300};
    EXPECT_LT(Variance(effects, backdropArea), Variance(plain, backdropArea) / 10);
    // The band brightens the middle of the item's diagonal, not its corners.
    engine::Color32 centrePlain = plain[70 * kWidth + 70];
    engine::Color32 centreShine = effects[70 * kWidth + 70];
    EXPECT_GT(centreShine.r + centreShine.g + centreShine.b,
              centrePlain.r + centrePlain.g + centrePlain.b + 60);
    EXPECT_EQ(DifferentPixels(plain, effects, engine::RectF{32, 102, 6, 6}), 0);  // bottom-left, off the band
    // The area has 120 x 260 = 31200 pixels, so about one in sixteen has to change.
    EXPECT_GT(DifferentPixels(plain, effects, kFigure), 2000);
}

namespace {

// Writes a 16 x 16 one-colour image, making its folders first. ASSERT_TRUE needs a void function,
// and a failure leaves this helper but not the test that called it.
void WritePng(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    engine::OffscreenPainter painter(16, 16);
    painter.BeginFrame(16, 16, engine::Color(0.9f, 0.5f, 0.2f, 1.0f));
    painter.EndFrame();
    ASSERT_TRUE(painter.SavePng(file.string()));
}

}  // namespace

TEST(RigDrawerTest, FigureAndAttachmentsAreDrawnAsTheirArtWhereItExists) {
    engine::TempFolder content;
    engine::SpriteLibrary::SetRoot(content.Path().string());
    std::shared_ptr<const engine::SkeletonData> figure =
        engine::SkeletonData::Load(engine::ContentFile::FromText("Gardener", R"({"bones": [{"name": "root"}],
          "slots": [{"name": "hat", "bone": "root", "attachment": "hat_straw"},
                    {"name": "apron", "bone": "root", "attachment": "apron_green"}],
          "animations": [{"name": "Happy", "duration": 1.0}]})"));
    engine::AnimationState state(figure);
    engine::Skeleton skeleton(figure);

    // No art yet: the labelled stand-ins, reported as missing art.
    engine::NullPainter bare;
    bare.BeginFrame(kWidth, kHeight, engine::Color::White());
    engine::RigDrawer::Draw(bare, skeleton, state, kFigure);
    EXPECT_FALSE(bare.DrewSprite("Rig/Gardener"));
    std::vector<std::string> missing = engine::SpriteLibrary::PlaceholderNames();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "Rig/Gardener"), missing.end());

    // The figure's portrait and the hat have art; the apron still does not.
    WritePng(content / "Sprites/Rig/Gardener.png");
    WritePng(content / "Sprites/Rig/hat_straw.png");
    // The same root is set again so that the library looks afresh: the last check expects the
    // apron alone in the missing list, though Rig/Gardener was on it a moment ago.
    engine::SpriteLibrary::SetRoot(content.Path().string());
    engine::NullPainter painter;
    painter.BeginFrame(kWidth, kHeight, engine::Color::White());
    engine::RigDrawer::Draw(painter, skeleton, state, kFigure);
    EXPECT_TRUE(painter.DrewSprite("Rig/Gardener"));
    EXPECT_TRUE(painter.DrewSprite("Rig/hat_straw"));
    EXPECT_FALSE(painter.DrewSprite("RigHead"));  // the portrait has its own face
    missing = engine::SpriteLibrary::PlaceholderNames();
    EXPECT_EQ(missing, std::vector<std::string>{"Rig/apron_green"});
    // Later tests share this root, and the temporary folder goes away when the test returns.
    engine::SpriteLibrary::SetRoot("content");
}
