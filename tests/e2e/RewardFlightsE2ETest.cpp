/*
 * Plays the shipped game to the moments when reward coins are in flight or a toast is up, and
 * checks them by position, sprite name and screenshot. The fixture tests drive the board tap by
 * tap and sample it at short, chosen times, because the effects are gone soon after. The script
 * tests run a recorded session in a fresh folder and judge it by its exit status, its log and the
 * pictures it leaves. Game time moves only through the harness calls, so the waits between steps
 * are part of what is tested.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/CurrencyCollectAnimation.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "tests/e2e/GameRun.h"

namespace {

constexpr const char* kServe = "CoreGameplay/Canvas/GameOrdersView/Cards/Order/Serve";
constexpr const char* kCoinAmount = "TopBarCanvas/TopBar/Coin/Amount";

/// The shipped game: serving an order flies its coins to the counter, and a
/// source tapped on a full board shows the board-full picture and shakes.
class RewardFlightsE2ETest : public GameRun {
protected:
    // Copies a picture out of the test's data folder only when the environment variable names a
    // folder to keep it in. That folder must exist already; an older picture of the same name is
    // replaced.
    void Keep(const std::filesystem::path& shot, const char* name) {
        if (const char* keep = std::getenv("BLOOMVALE_KEEP_SHOTS"))
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // A missing counter gives an empty string, which matches no amount, so the comparison fails
    // instead of the test crashing.
    std::string CoinText() {
        engine::GameObject* object = harness->world().FindByPath(kCoinAmount);
        engine::Text* text = object == nullptr ? nullptr : object->GetComponent<engine::Text>();
        return text == nullptr ? std::string() : text->text();
    }
};

TEST_F(RewardFlightsE2ETest, AServedOrdersCoinsFlyBetweenTheCardAndTheCounterAndTheCounterEndsOnTheWallet) {
    EnterBoard();
    // The first tap selects the source and the second makes it drop an item, which the drag below
    // needs for its merge.
    TapPath("CoreGameplay/BoardParent/Board/Cell_0_3");
    harness->RunGameSeconds(0.5);
    TapPath("CoreGameplay/BoardParent/Board/Cell_0_3");
    harness->RunGameSeconds(1.5);
    ASSERT_TRUE(harness
                    ->Run({R"({"op":"drag","from":"CoreGameplay/BoardParent/Board/Cell_0_0",)"
                           R"("to":"CoreGameplay/BoardParent/Board/Cell_0_1"})"})
                    .ok);
    ASSERT_TRUE(RunUntil([&] { return Active(kServe); }, 5.0));
    engine::GameObject* card = harness->world().FindByPath(kServe);
    // Both ends of the flight are copied before the serve, since the card may move or go once its
    // order is served.
    const engine::Vector3 from = card->transform().position();
    engine::GameObject* counter = harness->world().FindByPath("TopBarCanvas/TopBar/Coin");
    ASSERT_NE(counter, nullptr);
    const engine::Vector3 to = counter->transform().position();
    TapPath(kServe);
    // The served item reaches the card first; 0.3 s after its coins leave.
    ASSERT_TRUE(RunUntil([] { return game::FxItemFactory::RunningCount() > 0; }, 3.0));
    harness->RunGameSeconds(0.3);

    game::CurrencyCollectAnimation* coins = nullptr;
    for (game::CurrencyCollectAnimation* flight :
         harness->world().FindObjectsOfType<game::CurrencyCollectAnimation>(false))
        if (flight->ItemString() == "Coin") coins = flight;
    ASSERT_NE(coins, nullptr);
    int between = 0;
    // Icons still hidden or already put away are skipped. With the card and the counter 100 units
    // apart on a straight path, an icon 70 units along counts (70 from the card, 30 from the
    // counter), while one at 50 or at 85 does not.
    for (const auto& icon : coins->Images()) {
        engine::Image* image = icon.Get();
        if (image == nullptr || !image->gameObject().activeInHierarchy()) continue;
        const engine::Vector3 at = image->transform().position();
        // Out of the card's spread and not yet on the counter.
        if ((at - from).Magnitude() > 60.0f && (at - to).Magnitude() > 20.0f) ++between;
    }
    // One icon is enough, as the others may still be spreading or have landed at this instant.
    EXPECT_GE(between, 1);
    const std::filesystem::path shot = data.Path() / "serve-flight.png";
    ASSERT_TRUE(harness->Screenshot(shot));
    Keep(shot, "serve-flight.png");

    ASSERT_TRUE(RunUntil([] { return game::FxItemFactory::RunningCount() == 0; }, 5.0));
    harness->RunGameSeconds(1.2);  // the counter's own count
    // Compared with the wallet and not with a fixed sum, so the test holds whatever the order
    // pays.
    EXPECT_EQ(CoinText(), std::to_string(game::DataManager::Instance()->GetRewardValue("Coin")));
}

TEST_F(RewardFlightsE2ETest, ASourceTappedOnAFullBoardShowsTheBoardFullPictureAndShakesTheBoard) {
    EnterBoard();
    game::BoardManager* board = game::BoardManager::Instance();
    // Fills just the empty cells of the 6 by 7 board, so the source at row 0, column 3 stays where
    // it is to be tapped.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            game::Cell* cell = board->GetSellByRowAndColumn(row, column);
            if (cell != nullptr && cell->GetBaseItem() == nullptr)
                board->GenerateItemAtCellWithoutAnimation("L1_Pebble", *cell);
        }
    }
    harness->RunGameSeconds(0.5);
    ASSERT_FALSE(board->IsEmptyCellAvailable());
    engine::GameObject* parent = board->gameObject().parent();
    // Taken before the taps, as it serves twice: the board must differ from it during the shake
    // and equal it afterwards.
    const engine::Vector3 rest = parent->transform().localPosition();
    TapPath("CoreGameplay/BoardParent/Board/Cell_0_3");  // selects the basket
    harness->RunGameSeconds(0.3);
    TapPath("CoreGameplay/BoardParent/Board/Cell_0_3");  // and asks it for a drop
    // Short on purpose: a longer wait could find the shake over and the board back at rest.
    harness->RunGameSeconds(0.1);
    EXPECT_NE(parent->transform().localPosition(), rest);  // shaking

    bool picture = false;
    for (engine::Image* image : harness->world().FindObjectsOfType<engine::Image>(false))
        if (image->sprite() != nullptr && image->sprite()->Name() == "UI/Toast/GridFull") picture = true;
    EXPECT_TRUE(picture);
    const std::filesystem::path shot = data.Path() / "grid-full.png";
    ASSERT_TRUE(harness->Screenshot(shot));
    Keep(shot, "grid-full.png");
    harness->RunGameSeconds(0.5);
    EXPECT_EQ(parent->transform().localPosition(), rest);  // back in place
}

TEST(RewardFlightsScriptTest, TheScriptServesAnOrderAndShootsItsFlight) {
    namespace fs = std::filesystem;
    engine::TempFolder data;
    ScriptRun run = RunScript("reward-flights.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"flights-serve.png", "flights-landed.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data.Path() / shot));
        // An existing file could still be empty or cut short; the size rules that out without
        // comparing pixels.
        EXPECT_GT(fs::file_size(data.Path() / shot), 1000u);
    }
}

TEST(RewardFlightsScriptTest, TheToastScriptShowsTheRechargingAndTheBoardFullPictures) {
    namespace fs = std::filesystem;
    engine::TempFolder data;
    ScriptRun run = RunScript("toasts.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    // The recharging toast comes before the skip, the board-full one after the last free cell fills.
    const std::size_t recharging = run.log.find("[Toast] Recharging");
    ASSERT_NE(recharging, std::string::npos) << run.log;
    // The search starts at the recharging line, so a board-full toast logged before it does not
    // count.
    EXPECT_NE(run.log.find("[Toast] GridFull", recharging), std::string::npos) << run.log;
    for (const char* shot : {"toast-recharging.png", "toast-grid-full.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data.Path() / shot));
        EXPECT_GT(fs::file_size(data.Path() / shot), 1000u);
    }
}

}  // namespace
