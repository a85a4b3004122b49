/*
 * Compares one pixel of a board screenshot with the cell's own art, then taps cells and checks the
 * selection and the logged toast. BoardRun's constructor has already booted the board when the
 * fixture's own constructor runs its frames. Centre turns object paths into screen points, which
 * serve both the pixel lookup and the taps. The seed fetched at the start is the reference for
 * both selection checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/files/TempFolder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "tests/e2e/BoardRun.h"

namespace {

constexpr const char* kCells = "CoreGameplay/BoardParent/Board/";

/// The board entered from its scene with the default content, played
/// in-process through the same harness as --script.
class BoardE2ETest : public BoardRun {
protected:
    BoardE2ETest() { harness->RunFrames(20); }  // three frames of set-up, then 0.2 s
    // EXPECT is used because gtest's ASSERT macros cannot return from a function that yields a
    // value. When Locate fails the test therefore goes on, with a point that means nothing.
    engine::Vector2 Centre(const std::string& path) {
        engine::ScreenRect rect;
        std::string why;
        EXPECT_TRUE(harness->Locate(path, rect, why)) << why;
        return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    }
};

TEST_F(BoardE2ETest, TheStartingBoardIsDrawnAndATapSelectsAnItem) {
    game::BoardManager* board = game::BoardManager::Instance();
    ASSERT_NE(board, nullptr);
    game::BaseItem* seed = board->GetSellByRowAndColumn(0, 0)->GetBaseItem();
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(seed->ItemId(), "L1_Seed");

    std::string shot = (data / "board.png").string();
    if (const char* keep = std::getenv("BLOOMVALE_KEEP_SHOT")) shot = keep;
    ASSERT_TRUE(harness->Screenshot(shot));
    engine::SpritePtr image = engine::Sprite::LoadPng(shot, "board");
    engine::Vector2 emptyCell = Centre(std::string(kCells) + "Cell_0_2");
    // Screen y runs upwards while picture rows count from the top, so y is flipped: in a picture
    // 960 high, y 0 reads row 959.
    engine::Color32 pixel =
        image->ReadPixel(static_cast<int>(emptyCell.x), image->Height() - 1 - static_cast<int>(emptyCell.y));
    // An open, empty cell shows the cell art's middle.
    engine::SpritePtr cellArt = engine::SpriteLibrary::Get("Board/Cell");
    // Without real art on both sides, a placeholder could be compared with itself and the colours
    // would still agree.
    ASSERT_FALSE(cellArt->IsPlaceholder());
    engine::Color32 art = cellArt->ReadPixel(cellArt->Width() / 2, cellArt->Height() / 2);
    EXPECT_NEAR(pixel.r, art.r, 4);
    EXPECT_NEAR(pixel.g, art.g, 4);
    EXPECT_NEAR(pixel.b, art.b, 4);

    harness->Tap(Centre(std::string(kCells) + "Cell_0_0"));
    ASSERT_NE(game::ItemFrameHandler::Instance(), nullptr);
    EXPECT_TRUE(game::ItemFrameHandler::Instance()->IsItemSelected(seed));
    EXPECT_EQ(game::CoreUIManager::GetView<game::MiniInfoView>()->Heading(), "Seed (Lvl 1)");

    // The capture has to exist before the tap that raises the toast.
    engine::LogCapture log;

    harness->Tap(Centre(std::string(kCells) + "Cell_8_3/Cover"));

    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Toast] Complete scenario 3 To Unlock this Area"));
    EXPECT_TRUE(game::ItemFrameHandler::Instance()->IsItemSelected(seed));  // a cover leaves the selection
}

}  // namespace
