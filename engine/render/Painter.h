#pragma once
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/TextLayout.h"

namespace engine {

/// How one sprite is drawn into its destination rectangle.
struct SpriteDrawOptions {
    Color colour = Color::White();  // multiplies the sprite's pixels, alpha included
    float rotationDegrees = 0.0f;   // clockwise on screen, about pivot
    Vector2 pivot{0.5f, 0.5f};      // normalised in the destination, (0,0) = top-left
    bool flipX = false;             // mirrors the drawn result left to right
    bool flipY = false;             // mirrors it top to bottom
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    SpriteFill fill;           // Simple mode only
    float borderScale = 1.0f;  // Sliced/Tiled: destination pixels per sprite pixel of the border/tile
};

/// The immediate-mode draw API that the world and the canvas call each frame:
/// BeginFrame, any number of draws in back-to-front order, EndFrame.
/// Coordinates are pixels with y down. Clips nest: each PushClip narrows the
/// one before; every PushClip needs its PopClip before EndFrame.
/// Owned by whoever drives frames (the app, a screenshot, a test).
class Painter {
public:
    virtual ~Painter() = default;

    void BeginFrame(int width, int height, const Color& clearColour) {
        OnBeginFrame(width, height, clearColour);
    }
    void FillRect(const RectF& rect, const Color& colour) { OnFillRect(rect, colour); }
    /// Sets every pixel inside the current clip (the whole target without one)
    /// to an opaque colour. Cheaper than a fill where the painter can fold it
    /// into the frame's own clear.
    void Clear(const Color& opaqueColour) { OnClear(opaqueColour); }
    void DrawSprite(const Sprite& sprite, const RectF& dest, const SpriteDrawOptions& options = {}) {
        OnDrawSprite(sprite, dest, options);
    }
    /// Draws a layout with its top-left corner at rect's; tint multiplies every
    /// run's colour (a fading canvas group). rect's size is only for culling.
    void DrawText(const TextLayout& layout, const RectF& rect, const Color& tint = Color::White()) {
        OnDrawText(layout, rect, tint);
    }
    /// Lays text out in rect (see TextLayout::Build) and draws it.
    void DrawText(std::string_view text, const RectF& rect, const TextStyle& style,
                  const TextOptions& options = {});
    void PushClip(const RectF& rect) { OnPushClip(rect); }
    void PopClip() { OnPopClip(); }
    void EndFrame() { OnEndFrame(); }

    int Width() const { return width_; }  // of the current or last frame
    int Height() const { return height_; }

protected:
    virtual void OnBeginFrame(int width, int height, const Color& clearColour) = 0;
    virtual void OnFillRect(const RectF& rect, const Color& colour) = 0;
    virtual void OnClear(const Color& opaqueColour) {
        OnFillRect({0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)}, opaqueColour);
    }
    virtual void OnDrawSprite(const Sprite& sprite, const RectF& dest, const SpriteDrawOptions& options) = 0;
    virtual void OnDrawText(const TextLayout& layout, const RectF& rect, const Color& tint) = 0;
    virtual void OnPushClip(const RectF& rect) = 0;
    virtual void OnPopClip() = 0;
    virtual void OnEndFrame() = 0;

    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
