#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/CellUnlockFeature.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlay = "GameplayCanvas/HomePanel/PlayButton";
constexpr const char* kCells = "CoreGameplay/BoardParent/Board/";
constexpr const char* kFlying = "CoreGameplay/BoardParent/Flying";
constexpr const char* kParticles = "CoreGameplay/Animations/Particles";
constexpr const char* kGlowImage = "CoreGameplay/Canvas/GameOrdersView/Cards/Order/Glow/GlowImage";

/// The board's motion and effects in the whole game, headless, from the home.
class BoardFxE2ETest : public GameRun {
protected:
    BoardFxE2ETest() {
        EXPECT_TRUE(RunUntil([&] { return Active(kPlay); }, 20.0));
        harness->RunGameSeconds(0.7);  // the home ignores its first half second of taps
        Tap(kPlay);
        EXPECT_TRUE(RunUntil([&] { return Active(std::string(kCells) + "Cell_0_0"); }, 10.0));
        harness->RunGameSeconds(3.0);
    }
    engine::GameObject* Find(const std::string& path) { return harness->world().FindByPath(path); }
    void Run(const std::string& line) {
        engine::ScriptResult result = harness->Run({line});
        ASSERT_TRUE(result.ok) << result.message;
    }
    void Tap(const std::string& path) { Run(R"({"op":"tap","path":")" + path + R"("})"); }
    void Drag(const std::string& from, const std::string& to) {
        Run(R"({"op":"drag","from":")" + std::string(kCells) + from + R"(","to":")" + kCells + to + R"("})");
    }
    /// The frame as PNG bytes.
    std::string Shot(const std::string& name) {
        fs::path file = data / name;
        EXPECT_TRUE(harness->Screenshot(file));
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    /// Live one-shot effects: particle systems under the particle component other than its marker.
    int LiveEffects() {
        engine::GameObject* particles = Find(kParticles);
        if (particles == nullptr) return -1;
        int count = 0;
        for (int i = 0; i < particles->transform().childCount(); ++i) {
            engine::GameObject& child = particles->transform().GetChild(i)->gameObject();
            if (child.name() != "MergeMarker" && child.GetComponent<engine::ParticleSystem>() != nullptr)
                ++count;
        }
        return count;
    }
};

TEST_F(BoardFxE2ETest, SpawnsFlyMergesBurstCardsGlowBoxesAndCloudsAnimateThenTheEffectsAreGone) {
    std::vector<std::string> shots{Shot("fx-0-board.png")};

    // The basket's second tap spawns: 0.15 s later the new item is in flight, off its cell.
    Tap(std::string(kCells) + "Cell_0_3");
    harness->RunGameSeconds(0.5);
    Tap(std::string(kCells) + "Cell_0_3");
    harness->RunGameSeconds(0.15);
    engine::GameObject* flying = Find(kFlying);
    ASSERT_NE(flying, nullptr);
    ASSERT_EQ(flying->transform().childCount(), 1);
    game::BaseItem* spawned = flying->transform().GetChild(0)->gameObject().GetComponent<game::BaseItem>();
    ASSERT_NE(spawned, nullptr);
    ASSERT_NE(spawned->MyCell(), nullptr);
    EXPECT_GT(
        engine::Vector3::Distance(spawned->transform().position(), spawned->MyCell()->transform().position()),
        0.05f);
    shots.push_back(Shot("fx-1-flight.png"));
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(flying->transform().childCount(), 0);  // landed, back under the item factory

    // A leaf merged onto the leaf beside a box: the burst shows 0.1 s later and the box opens.
    Drag("Cell_1_3", "Cell_1_2");
    harness->RunGameSeconds(0.1);
    EXPECT_GE(LiveEffects(), 1);
    bool boxBursting = false;
    for (engine::ParticleSystem* system : harness->world().FindObjectsOfType<engine::ParticleSystem>()) {
        if (system->gameObject().name() == "OpenBurst" && system->particleCount() > 0) boxBursting = true;
    }
    EXPECT_TRUE(boxBursting);
    shots.push_back(Shot("fx-2-merge.png"));

    // Two seeds make what the first order asks for: its card is ready and its glow turns.
    Drag("Cell_0_0", "Cell_0_1");
    harness->RunGameSeconds(0.5);

    // A ready card's glow turns.
    engine::GameObject* glow = Find(kGlowImage);
    ASSERT_NE(glow, nullptr);
    ASSERT_TRUE(glow->activeInHierarchy());
    float before = glow->transform().localEulerAngles().z;
    harness->RunGameSeconds(0.3);
    EXPECT_GT(std::abs(glow->transform().localEulerAngles().z - before), 1.0f);
    shots.push_back(Shot("fx-3-glow.png"));

    // A cover's cloud drifts off and fades before it goes.
    game::CellUnlockFeature* cover = nullptr;
    for (game::CellUnlockFeature* feature : harness->world().FindObjectsOfType<game::CellUnlockFeature>())
        if (feature->gameObject().activeInHierarchy()) cover = feature;
    ASSERT_NE(cover, nullptr);
    engine::Weak<game::CellUnlockFeature> weakCover(cover);
    engine::Vector3 start = cover->transform().position();
    cover->UnlockCell();
    harness->RunGameSeconds(0.3);
    ASSERT_NE(weakCover.Get(), nullptr);
    EXPECT_GT(engine::Vector3::Distance(weakCover->transform().position(), start), 0.05f);
    shots.push_back(Shot("fx-4-cloud.png"));
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(weakCover.Get(), nullptr);

    for (size_t i = 1; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(shots[i], shots[i - 1]);
    }
    // Five seconds after the last effect nothing of them is left under the particle component.
    harness->RunGameSeconds(5.0);
    EXPECT_EQ(LiveEffects(), 0);
}

// Every spray the player can meet from here (merges, reward landings, the hands' taps, the
// popups' bursts, the story room's) is drawn with a picture, never as plain squares.
TEST_F(BoardFxE2ETest, EveryParticleEffectOfTheHomeAndTheBoardIsDrawnWithAPicture) {
    std::vector<engine::ParticleSystem*> systems =
        harness->world().FindObjectsOfType<engine::ParticleSystem>(true);
    ASSERT_GT(systems.size(), 5u);
    for (engine::ParticleSystem* system : systems) {
        SCOPED_TRACE(system->gameObject().Path());
        EXPECT_TRUE(engine::SpriteLibrary::HasArtwork(system->renderer.spriteName))
            << system->renderer.spriteName;
    }
}

TEST(BoardFxScriptTest, TheScriptShowsTheBoardsEffectsAndWritesItsScreenshots) {
    engine::TempFolder data;
    fs::path script = fs::path(BLOOMVALE_SOURCE_CONTENT).parent_path() / "tests/scripts/board-fx.jsonl";
    ASSERT_TRUE(fs::exists(script));
    std::string command = "cd '" + data.Path().string() + "' && '" + BLOOMVALE_BINARY +
                          "' --headless --script '" + script.string() + "' --data-dir save --content '" +
                          BLOOMVALE_SOURCE_CONTENT + "' --seed 5 --clock 2024-05-01T08:00:00Z --settings '" +
                          WriteNoTutorialSettings(data.Path()) + "' > run.log 2>&1";
    int status = std::system(command.c_str());
    ASSERT_EQ(status, 0);
    for (const char* shot : {"fx-flight.png", "fx-merge.png", "fx-glow.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data / shot));
        EXPECT_GT(fs::file_size(data / shot), 1000u);
    }
}

}  // namespace
