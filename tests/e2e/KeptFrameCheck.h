#pragma once
#include <cstddef>
#include <vector>

#include "engine/render/OffscreenPainter.h"
#include "engine/runner/Harness.h"

/// Plays one frame of the game and draws it twice: into kept, a painter that
/// keeps its last image and repaints what changed, and into whole, which draws
/// everything. Returns the pixels in which the two images differ (0 when the
/// kept frame is right).
inline int StepAndCompareKeptWithWhole(engine::Harness& harness, engine::OffscreenPainter& kept,
                                       engine::OffscreenPainter& whole) {
    harness.Step();
    harness.DrawFrame(kept);
    harness.DrawFrame(whole);
    std::vector<engine::Color32> a = kept.ReadPixels();
    std::vector<engine::Color32> b = whole.ReadPixels();
    int differing = 0;
    for (std::size_t p = 0; p < a.size(); ++p) {
        if (a[p].r != b[p].r || a[p].g != b[p].g || a[p].b != b[p].b || a[p].a != b[p].a) ++differing;
    }
    return differing;
}
