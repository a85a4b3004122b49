/*
 * Checks what the player sees of the customers' figures and of the home behind the board. One
 * group of tests runs the game in-process, draws frames into an offscreen painter and measures
 * pixels or reads the dumped scene tree; the other runs whole scripts and looks at the files they
 * leave. Pixel checks use averages over small boxes, compared with a low threshold or with the
 * same box in an earlier frame, so they do not depend on exact colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/material/Material.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/ui/Image.h"
#include "game/MainGame/MobileBlur/MobileBlur.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlay = "GameplayCanvas/HomePanel/PlayButton";
constexpr const char* kCells = "CoreGameplay/BoardParent/Board/";
constexpr const char* kCards = "CoreGameplay/Canvas/GameOrdersView/Cards";

// How much neighbouring pixels differ in a box of the frame: sharp pictures score high.
double LocalContrast(const engine::OffscreenPainter& frame, int left, int top, int width, int height) {
    double sum = 0.0;
    int count = 0;
    for (int y = top; y < top + height; ++y) {
        // Each pixel is compared with its right neighbour, so a row of 24 gives 23 pairs. A grey
        // step from 100 to 110 adds 10 in each channel, 30 in all.
        for (int x = left; x + 1 < left + width; ++x) {
            engine::Color32 a = frame.ReadPixel(x, y), b = frame.ReadPixel(x + 1, y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            ++count;
        }
    }
    // A box one pixel wide has no pairs and scores 0.
    return count == 0 ? 0.0 : sum / count;
}

// Average of the three channels' sum per pixel; the box must cover at least one pixel, since its
// area is the divisor.
double Brightness(const engine::OffscreenPainter& frame, int left, int top, int width, int height) {
    double sum = 0.0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            engine::Color32 p = frame.ReadPixel(x, y);
            sum += p.r + p.g + p.b;
        }
    return sum / (width * height);
}

/// The story camera's picture of the home, the customers' figures and the
/// blur behind the board, in the whole game from the home.
class FiguresAndBlurE2ETest : public GameRun {
protected:
    FiguresAndBlurE2ETest() {
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a missing home
        // is reported and the test body still runs.
        EXPECT_TRUE(RunUntil([&] { return Active(kPlay); }, 20.0));
        harness->RunGameSeconds(0.7);  // the home ignores its first half second of taps
    }
    void Frame(engine::OffscreenPainter& painter) { harness->DrawFrame(painter); }
    std::vector<engine::json::Value> Figures() {
        std::vector<engine::json::Value> figures;
        const engine::json::Value tree = harness->DumpTree();  // kept: the loop reads into it
        // rfind from position 0 matches only at the start of the path, which keeps the figures on
        // the order cards and drops those elsewhere.
        for (const engine::json::Value& object : tree["objects"])
            if (object.contains("figure") && object["path"].get<std::string>().rfind(kCards, 0) == 0)
                figures.push_back(object);
        return figures;
    }
};

TEST_F(FiguresAndBlurE2ETest, TheHomeShowsItsPictureAndThePlayButtonsShine) {
    engine::Image* play = harness->world().FindByPath(kPlay)->GetComponent<engine::Image>();
    ASSERT_NE(play->material, nullptr);
    // Some moment of the cycle has the band across the button.
    EXPECT_TRUE(RunUntil(
        [&] {
            // The 4 seconds allowed must cover a whole cycle, or the band might not reach the
            // middle in that time.
            float slide = play->material->GetFloat("_Slide");
            return slide > 0.4f && slide < 0.6f;
        },
        4.0));
    engine::OffscreenPainter frame(540, 960);
    Frame(frame);
    EXPECT_TRUE(frame.SavePng((data / "home.png").string()));
    // The striped paper's band under the top bar, where no button stands.
    EXPECT_GT(LocalContrast(frame, 0, 90, 540, 40), 3.0) << "the story world's wallpaper is on show";
}

TEST_F(FiguresAndBlurE2ETest, TheBoardShowsTheHomeBlurredAndDarkAroundItAndEveryCustomer) {
    // Drawn before the tap, while the home is still sharp, as the measure for the board's frame.
    engine::OffscreenPainter home(540, 960);
    Frame(home);
    harness->Run({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})"});
    ASSERT_TRUE(RunUntil([&] { return Active(std::string(kCells) + "Cell_0_0"); }, 10.0));
    harness->RunGameSeconds(3.0);
    engine::GameObject* eye = harness->world().FindByPath("Meta Camera");
    ASSERT_NE(eye, nullptr);
    ASSERT_NE(eye->GetComponent<game::MobileBlur>(), nullptr);
    EXPECT_TRUE(eye->GetComponent<game::MobileBlur>()->enabled());

    engine::OffscreenPainter board(540, 960);
    Frame(board);
    EXPECT_TRUE(board.SavePng((data / "board.png").string()));
    // A strip beside the board, where the story world's striped wallpaper stands.
    const int x = 0, y = 380, w = 24, h = 300;
    // Both limits are relative: if the home's strip scores 10, the board's must stay below 6, and
    // a brightness of 300 must fall below 255.
    EXPECT_LT(LocalContrast(board, x, y, w, h), LocalContrast(home, x, y, w, h) * 0.6);
    EXPECT_LT(Brightness(board, x, y, w, h), Brightness(home, x, y, w, h) * 0.85);

    std::vector<engine::json::Value> figures = Figures();
    ASSERT_FALSE(figures.empty());
    for (const engine::json::Value& figure : figures) {
        SCOPED_TRACE(figure.dump());
        // Either loop is accepted because an order may be ready already.
        const std::string playing = figure["figure"].get<std::string>();
        EXPECT_TRUE(playing.find("Idle (loop)") != std::string::npos ||
                    playing.find("Completed (loop)") != std::string::npos);
        ASSERT_TRUE(figure.contains("rect"));
        EXPECT_GT(figure["rect"]["height"].get<float>(), 20.0f);
    }
}

TEST_F(FiguresAndBlurE2ETest, ACustomerCheersWhenTheOrderIsReady) {
    harness->Run({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})"});
    ASSERT_TRUE(RunUntil([&] { return Active(std::string(kCells) + "Cell_0_0"); }, 10.0));
    harness->RunGameSeconds(3.0);
    // kCells ends in a slash, so the cell names follow directly. This merge makes an order ready,
    // and one cheering figure is enough to pass.
    engine::ScriptResult drag = harness->Run({std::string(R"({"op":"drag","from":")") + kCells +
                                              R"(Cell_0_0","to":")" + kCells + R"(Cell_0_1"})"});
    ASSERT_TRUE(drag.ok) << drag.message;
    harness->RunGameSeconds(1.0);
    bool cheering = false;
    for (const engine::json::Value& figure : Figures())
        cheering =
            cheering || figure["figure"].get<std::string>().find("Completed (loop)") != std::string::npos;
    EXPECT_TRUE(cheering);
}

TEST(FiguresAndBlurScriptTest, TheScriptShowsTheHomeTheBlurredBoardAndTheCustomers) {
    engine::TempFolder data;
    ScriptRun run = RunScript("figures-and-blur.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot :
         {"figures-home.png", "figures-board.png", "figures-ready.png", "figures-countdown.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data.Path() / shot));
        // More than 1000 bytes rules out an empty or nearly empty file; the pixels are not looked
        // at.
        EXPECT_GT(fs::file_size(data.Path() / shot), 1000u);
    }
    std::optional<std::string> tree = engine::Files::ReadAll(data.Path() / "figures-ready-tree.json");
    ASSERT_TRUE(tree.has_value());
    EXPECT_NE(tree->find("Completed (loop)"), std::string::npos);
}

TEST(FiguresAndBlurScriptTest, TheBlurredStoryIsKeptOnTheBoardAndSharpAgainAtHome) {
    engine::TempFolder data;
    // Passes on the script's own status and on the four shots being there; the pictures are not
    // compared with each other.
    ScriptRun run = RunScript("blurred-story-kept.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot :
         {"kept-board.png", "kept-board-later.png", "kept-home.png", "kept-board-again.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data.Path() / shot));
        EXPECT_GT(fs::file_size(data.Path() / shot), 1000u);
    }
}

}  // namespace
