/*
 * Times two kinds of work on the same 63-cell board: drawing one world frame off screen, and
 * sending one tap's ray into the colliders. Each benchmark builds its own Board outside the timed
 * loop, so creating the objects is not part of the figure. The frame run sets the static
 * placeholder size before its board exists and sets another once the loop is over.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldDrawer.h"
#include "tests/support/EngineWorld.h"

namespace {

// A 7 x 9 board of one-unit cells under a portrait camera, each with a
// placeholder item sprite and a box collider.
struct Board {
    // Declared first, so the engine world exists before the constructor body creates objects and
    // outlives the destructor body.
    testing_support::EngineWorld engine;
    engine::Camera* camera = nullptr;

    Board() {
        engine::Screen::SetSize(540, 960);
        engine::SortingLayers::Add("Item");
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        camera = &eye.AddComponent<engine::Camera>();
        eye.transform().SetPosition({0, 0, -10});
        camera->orthographicSize = 8.0f;
        for (int i = 0; i < 63; ++i) {
            engine::GameObject& cell = engine::GameObject::Create("Cell" + std::to_string(i));
            // Column i % 7 and row i / 7, centred on the origin: cell 0 lands at (-3.3, -4.4),
            // cell 31 at (0, 0) and cell 62 at (3.3, 4.4).
            cell.transform().SetPosition({(i % 7 - 3) * 1.1f, (i / 7 - 4) * 1.1f, 0});
            engine::SpriteRenderer& item = cell.AddComponent<engine::SpriteRenderer>();
            item.SetSprite("Items/L" + std::to_string(i % 9 + 1) + "_Item" + std::to_string(i));
            item.sortingLayerName = "Item";
            item.sortingOrder = i % 3;
            cell.AddComponent<engine::BoxCollider2D>();
        }
    }
    // Sorting layers are static and would outlast the board, while the next Board adds "Item"
    // again.
    ~Board() { engine::SortingLayers::Reset(); }
};

// One off-screen frame of the board's world: clear, sort, 63 sprites.
void BM_WorldBoardFrame(benchmark::State& state) {
    engine::SpriteLibrary::SetPlaceholderSize(100, 100);
    Board board;
    engine::OffscreenPainter painter(540, 960);
    for (auto _ : state) {
        painter.BeginFrame(540, 960, engine::Color::Black());
        engine::WorldDrawer::Draw(painter, 540, 960);
        painter.EndFrame();
        benchmark::DoNotOptimize(painter.ReadPixel(270, 480));
    }
    engine::SpriteLibrary::SetPlaceholderSize(128, 128);
}
BENCHMARK(BM_WorldBoardFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One tap on the board: the camera's ray through a screen point into 63 colliders.
void BM_WorldBoardTap(benchmark::State& state) {
    Board board;
    int i = 0;
    for (auto _ : state) {
        // x stays within 60..479 and y within 200..759, inside the 540 x 960 screen: i = 0 taps
        // (60, 200), i = 12 taps (84, 276).
        engine::Vector3 screen{static_cast<float>(60 + (i * 37) % 420),
                               static_cast<float>(200 + (i * 53) % 560), 0};
        engine::RaycastHit2D hit =
            engine::Physics2D::GetRayIntersection(board.camera->ScreenPointToRay(screen), 100.0f);
        benchmark::DoNotOptimize(hit.distance);
        ++i;
    }
}
BENCHMARK(BM_WorldBoardTap)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
