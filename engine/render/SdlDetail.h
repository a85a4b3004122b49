#pragma once
// Internal to engine/render: the SDL side of the module's public classes.
// Only .cpp files of engine/render include this; no public header does.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

/// The pixels behind a Sprite: an RGBA32 surface owned by the sprite.
struct Sprite::Impl {
    SDL_Surface* surface = nullptr;
    std::uint64_t serial = 0;  // unique for the process; painters key their textures by it

    ~Impl();
};

namespace sdl {

/// Opens SDL_ttf on first use; null when the font file is missing.
TTF_Font* FontFace(float size, bool bold, bool italic, bool title = false);
int FontPixelSize(float size);  // the integer size a face is opened at

/// A new RGBA32 surface, cleared to transparent; throws std::bad_alloc on failure.
SDL_Surface* NewSurface(int width, int height);

}  // namespace sdl

}  // namespace engine

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/RetainedFrame.h"
#include "engine/render/SdlPainter.h"

namespace engine {

/// The renderer behind an SdlPainter and what it caches.
struct SdlPainter::Impl {
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int lastFrame = 0;     // frame number it was last drawn in
        std::uint64_t id = 0;  // unique for the painter's life: names the pixels in a kept frame
        /// A sprite's source rectangles already looked at, and whether each
        /// holds no pixel that shows (every alpha 0: a rim's hollow middle).
        std::vector<std::pair<SDL_Rect, bool>> seeThrough;
    };

    SDL_Renderer* renderer = nullptr;  // owned
    SDL_Window* window = nullptr;      // not owned; null off screen
    SDL_Surface* target = nullptr;     // owned; the off-screen image, null for a window
    std::unordered_map<std::uint64_t, CachedTexture> sprites;  // by Sprite::Impl::serial
    std::unordered_map<std::string, CachedTexture> texts;      // by text, size and face
    /// A piece of a texture scaled once to the size it is drawn at, so that the
    /// software renderer blends it unscaled frame after frame.
    struct ScaledKey {
        SDL_Texture* source = nullptr;
        int x = 0, y = 0, w = 0, h = 0;              // the source rectangle
        int width = 0, height = 0;                   // the drawn size
        int cutX = 0, cutY = 0, cutW = 0, cutH = 0;  // the part of the drawn size kept, from its corner
        bool operator<(const ScaledKey& other) const {
            return std::tie(source, x, y, w, h, width, height, cutX, cutY, cutW, cutH) <
                   std::tie(other.source, other.x, other.y, other.w, other.h, other.width, other.height,
                            other.cutX, other.cutY, other.cutW, other.cutH);
        }
        bool SameScale(const ScaledKey& other) const {
            return source == other.source && x == other.x && y == other.y && w == other.w && h == other.h &&
                   width == other.width && height == other.height;
        }
    };
    std::map<ScaledKey, CachedTexture> scaled;
    std::vector<SDL_Rect> clips;  // the effective (already intersected) clip of each push
    int frame = 0;
    /// Off screen, the frame's clear waits for the first draw, so that a clear
    /// asked for before anything is drawn (a camera's) replaces it.
    std::optional<SDL_Color> pendingClear;
    /// Set when the painter keeps its last image and repaints only what changed;
    /// then a frame's draws are recorded and painted at its end.
    std::unique_ptr<RetainedFrame> retained;
    bool recording = false;     // a kept frame is open
    long long lastRepaint = 0;  // pixels repainted by the last kept frame
    std::uint64_t nextTextureId = 1;
    bool captureNext = false;  // the window's next frame is read back before it is presented
    SpritePtr capture;         // what it read

    ~Impl();
    void ReadWindowPicture(int width, int height);  // into capture, the logical picture of width x height
    void ClearNow();                                // the pending clear, if any
    void PaintKeptFrame();  // a kept frame's end: repaints what changed over the last image
    void DropTextures();
    void DropScaledOf(SDL_Texture* source);  // before source is destroyed
    /// The part cut (relative to to's corner) of source's rectangle scaled to
    /// to's size, made on first use: only what shows is scaled. One cut of a
    /// scale is kept, so a picture sliding past an edge keeps no trail of
    /// copies. Null when the renderer cannot make it.
    const CachedTexture* ScaledCopy(SDL_Texture* source, const SDL_Rect& from, const SDL_Rect& to,
                                    const SDL_Rect& cut);
    bool ClippedAway() const { return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0); }
};

}  // namespace engine
