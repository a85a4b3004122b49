#pragma once

namespace engine {

class RectTransform;

/// Runs the layout of one rect tree now: horizontal input (children first),
/// horizontal placing (parents first), then the same vertically. Only active,
/// enabled layout components take part.
class LayoutRebuilder final {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void MarkLayoutForRebuild(RectTransform& rect);  // rebuilt before the next draw
};

}  // namespace engine
