/*
 * Renders through SDL's software renderer into a surface in memory, and reads that surface back as
 * pixels, a PNG or a sprite. The renderer draws straight into the surface, so a change of size
 * means replacing both. Each read flushes the renderer first, since SDL queues draw commands and
 * the surface may lag behind them.
 */
#include "engine/render/OffscreenPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/SdlDetail.h"

namespace engine {

namespace {

// Makes (or remakes, at a new size) the surface and its software renderer.
// Textures belong to a renderer, so the old ones go with it.
void MakeTarget(SdlPainter::Impl& impl, int width, int height) {
    // Teardown runs from dependent to owner: textures, then the renderer, then the surface it
    // draws on.
    impl.DropTextures();
    if (impl.renderer != nullptr) SDL_DestroyRenderer(impl.renderer);
    if (impl.target != nullptr) SDL_FreeSurface(impl.target);
    impl.renderer = nullptr;
    // The new surface holds nothing of the last image, so a partial repaint over it would be
    // wrong.
    if (impl.retained != nullptr) impl.retained->Invalidate();
    impl.target = sdl::NewSurface(width, height);
    impl.renderer = SDL_CreateSoftwareRenderer(impl.target);
    if (impl.renderer == nullptr) {
        throw std::runtime_error(std::string("painter: cannot make a software renderer: ") + SDL_GetError());
    }
}

std::unique_ptr<SdlPainter::Impl> MakeImpl(int width, int height) {
    auto impl = std::make_unique<SdlPainter::Impl>();
    MakeTarget(*impl, std::max(1, width), std::max(1, height));
    return impl;
}

}  // namespace

OffscreenPainter::OffscreenPainter(int width, int height) : SdlPainter(MakeImpl(width, height)) {
    // Set here so that Width() and Height() are right before the first frame.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void OffscreenPainter::OnBeginFrame(int width, int height, const Color& clearColour) {
    // Clamped before the comparison, or a 0 by 0 request would remake the 1 by 1 target every
    // frame.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width != Detail().target->w || height != Detail().target->h) MakeTarget(Detail(), width, height);
    SdlPainter::OnBeginFrame(width, height, clearColour);
}

void OffscreenPainter::SetKeepFrames(bool keep) {
    // Setting the same value again must not throw away the kept frame and force a whole repaint.
    if (keep == KeepsFrames()) return;
    Detail().retained = keep ? std::make_unique<RetainedFrame>() : nullptr;
}

bool OffscreenPainter::KeepsFrames() const {
    return Detail().retained != nullptr;
}

long long OffscreenPainter::LastRepaintPixels() const {
    return Detail().lastRepaint;
}

bool OffscreenPainter::SavePng(const std::string& path) const {
    SDL_RenderFlush(Detail().renderer);
    if (IMG_SavePNG(Detail().target, path.c_str()) != 0) {
        Log::Error("painter: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

Color32 OffscreenPainter::ReadPixel(int x, int y) const {
    SDL_Surface* target = Detail().target;
    if (x < 0 || y < 0 || x >= target->w || y >= target->h) return Color32(0, 0, 0, 0);
    SDL_RenderFlush(Detail().renderer);
    Color32 p;
    // Rows are pitch bytes apart and pixels 4: with a pitch of 40, pixel (3, 2) starts at byte 92.
    // Color32 must match the surface's byte order.
    std::memcpy(&p, static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch + 4 * x, 4);
    return p;
}

std::vector<Color32> OffscreenPainter::ReadPixels() const {
    SDL_Surface* target = Detail().target;
    SDL_RenderFlush(Detail().renderer);
    std::vector<Color32> pixels(static_cast<size_t>(target->w) * target->h);
    for (int y = 0; y < target->h; ++y) {
        // Copied row by row because the pitch may be wider than 4 * w, while the result is packed.
        std::memcpy(&pixels[static_cast<size_t>(y) * target->w],
                    static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch, 4 * target->w);
    }
    return pixels;
}

// The sprite gets its own copy of the pixels, so later frames do not change it.
SpritePtr OffscreenPainter::Snapshot(std::string name, const SpriteInfo& info) const {
    return Sprite::FromPixels(std::move(name), Detail().target->w, Detail().target->h, ReadPixels(), info);
}

}  // namespace engine
