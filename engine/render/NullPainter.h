#pragma once
#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

/// A painter that draws nothing and remembers what it was asked to draw, for
/// tests and the headless build. The record is of the last frame begun.
class NullPainter final : public Painter {
public:
    enum class Kind { Rect, Sprite, Text };

    /// One draw call of the current frame.
    struct Call {
        Kind kind = Kind::Rect;
        RectF rect;        // destination
        std::string name;  // Sprite: the sprite's name; Text: the visible text, lines joined by '\n'
        Color colour;      // Rect: the fill; Sprite: the tint; Text: the tint
    };

    int frames = 0;  // frames ended, all time
    int rects = 0;   // calls, all time
    int sprites = 0;
    int texts = 0;
    int clips = 0;      // PushClip calls, all time
    int clipDepth = 0;  // open clips now

    const std::vector<Call>& Calls() const { return calls_; }
    bool DrewText(std::string_view part) const;  // some text draw of this frame holds part
    bool DrewSprite(std::string_view name) const;

protected:
    void OnBeginFrame(int width, int height, const Color& clearColour) override;
    void OnFillRect(const RectF& rect, const Color& colour) override;
    void OnDrawSprite(const Sprite& sprite, const RectF& dest, const SpriteDrawOptions& options) override;
    void OnDrawText(const TextLayout& layout, const RectF& rect, const Color& tint) override;
    void OnPushClip(const RectF& rect) override;
    void OnPopClip() override;
    void OnEndFrame() override;

private:
    std::vector<Call> calls_;
};

}  // namespace engine
