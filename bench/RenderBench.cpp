/*
 * Times the painter alone on one fixed, fully redrawn 540 x 960 frame, with sprites, labels and
 * painter built before the loop so their setup stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/render/OffscreenPainter.h"
#include "engine/render/Sprite.h"

namespace {

// One portrait frame drawn off screen: a 9 x 7 board of 64 x 64 placeholder
// items, then 200 labelled rectangles (buttons, badges, counters).
void BM_OffscreenFrame(benchmark::State& state) {
    std::vector<engine::SpritePtr> items;
    for (int i = 0; i < 63; ++i)
        items.push_back(engine::Sprite::Placeholder(
            "Items/L" + std::to_string(i % 9 + 1) + "_Item" + std::to_string(i), 64, 64));
    std::vector<std::string> labels;
    // 7 and 100 share no factor, so the texts repeat only after 100 labels: i = 15 gives "x5", and
    // so does i = 115.
    for (int i = 0; i < 200; ++i)
        labels.push_back("x" + std::to_string(i * 7 % 100));
    engine::OffscreenPainter painter(540, 960);
    engine::TextStyle style{16.0f, engine::Color::White()};
    engine::TextOptions centred;
    centred.alignH = engine::TextAlignH::Center;
    centred.alignV = engine::TextAlignV::Middle;
    for (auto _ : state) {
        painter.BeginFrame(540, 960, engine::Color(0.9f, 0.88f, 0.8f, 1.0f));
        for (int i = 0; i < 63; ++i) {
            // Seven columns, nine rows: i = 62 lands at x 462, y 808 and ends at 526, 872, inside
            // the frame.
            painter.DrawSprite(*items[i], {6.0f + (i % 7) * 76.0f, 200.0f + (i / 7) * 76.0f, 64.0f, 64.0f});
        }
        for (int i = 0; i < 200; ++i) {
            engine::RectF rect{(i % 10) * 54.0f, (i / 10) * 48.0f, 50.0f, 40.0f};
            // Alpha 0.8 over the sprites makes this a blend, so it must follow them.
            painter.FillRect(rect, engine::Color(0.2f, 0.3f, 0.6f, 0.8f));
            painter.DrawText(labels[i], rect, style, centred);
        }
        painter.EndFrame();
        benchmark::DoNotOptimize(painter.ReadPixel(270, 480));
    }
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
