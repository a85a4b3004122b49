/*
 * Records draw calls in place of drawing them, so that callers can query what a frame contained.
 * Beginning a frame empties the list of calls, while the public totals keep growing across frames.
 * Clips are counted but leave no entry in the list.
 */
#include "engine/render/NullPainter.h"

#include "engine/core/Log.h"

namespace engine {

// Matches within a single draw, so text split over two calls is not found; an empty part matches
// any text draw.
bool NullPainter::DrewText(std::string_view part) const {
    for (const Call& call : calls_) {
        if (call.kind == Kind::Text && call.name.find(part) != std::string::npos) return true;
    }
    return false;
}

bool NullPainter::DrewSprite(std::string_view name) const {
    for (const Call& call : calls_) {
        if (call.kind == Kind::Sprite && call.name == name) return true;
    }
    return false;
}

void NullPainter::OnBeginFrame(int width, int height, const Color&) {
    width_ = width;
    height_ = height;
    calls_.clear();
    // Clips left open by the last frame must not count against this one.
    clipDepth = 0;
}

void NullPainter::OnFillRect(const RectF& rect, const Color& colour) {
    ++rects;
    calls_.push_back({Kind::Rect, rect, {}, colour});
}

void NullPainter::OnDrawSprite(const Sprite& sprite, const RectF& dest, const SpriteDrawOptions& options) {
    ++sprites;
    calls_.push_back({Kind::Sprite, dest, sprite.Name(), options.colour});
}

void NullPainter::OnDrawText(const TextLayout& layout, const RectF& rect, const Color& tint) {
    ++texts;
    std::string joined;
    for (const std::string& line : layout.lines) {
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    calls_.push_back({Kind::Text, rect, std::move(joined), tint});
}

void NullPainter::OnPushClip(const RectF&) {
    ++clips;
    ++clipDepth;
}

void NullPainter::OnPopClip() {
    if (clipDepth == 0) {
        // Depth stays at 0 here, so later pushes still balance.
        Log::Error("painter: PopClip without PushClip");
        return;
    }
    --clipDepth;
}

void NullPainter::OnEndFrame() {
    ++frames;
    if (clipDepth != 0) Log::Error("painter: frame ended with clips still pushed");
}

}  // namespace engine
