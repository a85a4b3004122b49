#pragma once
#include <memory>

#include "engine/render/Painter.h"

namespace engine {

/// The painter that really draws, through an SDL renderer: on a window's
/// renderer for the desktop program, or on a software renderer over a surface
/// for screenshots (OffscreenPainter). Keeps a texture per sprite and per
/// text it drew lately and drops those unused for a few seconds of frames.
/// Not copyable; lives as long as its window or its screenshot.
class SdlPainter : public Painter {
public:
    /// For the app's window (an SDL_Window*, passed opaquely so no header shows
    /// SDL). The frame size given to BeginFrame is scaled to the window. Null,
    /// with a logged error, when SDL can make no renderer for it.
    static std::unique_ptr<SdlPainter> ForWindow(void* sdlWindow);

    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    int CachedTextures() const;  // sprite and text textures held now

    /// A window painter reads the next frame back from the window just before
    /// it presents it: the picture of the frame's size as the window shows
    /// it (its letterbox bars left out), at the window's own pixel scale.
    /// Nothing off screen, where OffscreenPainter reads its image directly.
    void CaptureNextFrame();
    /// The frame CaptureNextFrame read, handed over once; null when none was
    /// read (no frame ended since, or the renderer cannot read back, logged).
    SpritePtr TakeCapture();

    struct Impl;  // the SDL side, seen only inside engine/render

protected:
    explicit SdlPainter(std::unique_ptr<Impl> impl);
    Impl& Detail() const { return *impl_; }

    void OnBeginFrame(int width, int height, const Color& clearColour) override;
    void OnFillRect(const RectF& rect, const Color& colour) override;
    void OnClear(const Color& opaqueColour) override;
    void OnDrawSprite(const Sprite& sprite, const RectF& dest, const SpriteDrawOptions& options) override;
    void OnDrawText(const TextLayout& layout, const RectF& rect, const Color& tint) override;
    void OnPushClip(const RectF& rect) override;
    void OnPopClip() override;
    void OnEndFrame() override;

private:
    std::unique_ptr<Impl> impl_;
};

/// The same as SdlPainter::ForWindow, typed as the plain interface.
std::unique_ptr<Painter> CreateWindowPainter(void* sdlWindow);

}  // namespace engine
