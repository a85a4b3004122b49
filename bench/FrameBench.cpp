#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawer.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2DRaycaster.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldDrawer.h"
#include "tests/support/EngineWorld.h"

namespace {

// A full board and a busy canvas over it, as the game's main screen is: a
// camera on a 7 x 9 board of sprites with colliders, an overlay canvas
// (540 x 960 reference) of 200 panels, each an image with a text label, and an
// event system that hears both through their raycasters.
struct Screen {
    testing_support::EngineWorld engine;
    engine::EventSystem* events = nullptr;

    Screen() {
        engine::Screen::SetSize(540, 960);
        engine::UiSystem::Get().SetScreenSize(540.0f, 960.0f);
        events = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();

        engine::GameObject& eye = engine::GameObject::Create("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<engine::Camera>().orthographicSize = 8.0f;
        eye.AddComponent<engine::Physics2DRaycaster>();
        for (int i = 0; i < 63; ++i) {
            engine::GameObject& cell = engine::GameObject::Create("Cell" + std::to_string(i));
            cell.transform().SetPosition({(i % 7 - 3) * 1.1f, (i / 7 - 4) * 1.1f, 0});
            engine::SpriteRenderer& item = cell.AddComponent<engine::SpriteRenderer>();
            item.SetSprite("Items/L" + std::to_string(i % 9 + 1) + "_Item" + std::to_string(i));
            item.sortingOrder = i % 3;
            cell.AddComponent<engine::BoxCollider2D>();
        }

        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        canvas.AddComponent<engine::GraphicRaycaster>();
        for (int i = 0; i < 200; ++i) {
            engine::GameObject& panel = engine::GameObject::Create("Panel" + std::to_string(i), &canvas);
            engine::RectTransform& rect = panel.AddComponent<engine::RectTransform>();
            rect.SetAnchors({0, 0}, {0, 0});
            rect.SetSizeDelta({50, 40});
            rect.SetAnchoredPosition({27.0f + (i % 10) * 54.0f, 24.0f + (i / 10) * 48.0f});
            panel.AddComponent<engine::Image>().color = engine::Color(0.2f, 0.3f, 0.6f, 0.8f);
            engine::GameObject& label = engine::GameObject::Create("Label", &panel);
            engine::RectTransform& labelRect = label.AddComponent<engine::RectTransform>();
            labelRect.SetStretch();
            engine::Text& text = label.AddComponent<engine::Text>();
            text.SetText("x" + std::to_string(i * 7 % 100));
            text.SetFontSize(16.0f);
            text.alignment = engine::TextAnchor::MiddleCenter;
            text.raycastTarget = false;
        }
        engine.RunFrames(2);  // started, fitted and laid out
    }
};

// One frame of that screen: the frame's work, then world and canvas drawn off screen.
void BM_FrameBoardAndCanvas(benchmark::State& state) {
    Screen screen;
    engine::OffscreenPainter painter(540, 960);
    for (auto _ : state) {
        screen.engine.RunFrames(1);
        painter.BeginFrame(540, 960, engine::Color::Black());
        engine::WorldDrawer::Draw(painter, 540, 960);
        engine::UiDrawer::DrawAll(painter);
        painter.EndFrame();
        benchmark::DoNotOptimize(painter.ReadPixel(270, 480));
    }
}
BENCHMARK(BM_FrameBoardAndCanvas)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The hit test of one pointer event over that screen: every raycaster (the
// canvas's 200 panels and the camera's 63 colliders), sorted front to back.
void BM_PointerHitBoardAndCanvas(benchmark::State& state) {
    Screen screen;
    engine::PointerEventData data;
    std::vector<engine::RaycastResult> results;
    int i = 0;
    double hits = 0;
    for (auto _ : state) {
        data.position = {static_cast<float>(20 + (i * 37) % 500), static_cast<float>(100 + (i * 53) % 760)};
        ++i;
        results.clear();
        screen.events->RaycastAll(data, results);
        hits += static_cast<double>(results.size());
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PointerHitBoardAndCanvas)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
