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

#include <unordered_map>
#include <vector>

#include "engine/render/SdlPainter.h"

namespace engine {

/// The renderer behind an SdlPainter and what it caches.
struct SdlPainter::Impl {
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int lastFrame = 0;  // frame number it was last drawn in
    };

    SDL_Renderer* renderer = nullptr;  // owned
    SDL_Window* window = nullptr;      // not owned; null off screen
    SDL_Surface* target = nullptr;     // owned; the off-screen image, null for a window
    std::unordered_map<std::uint64_t, CachedTexture> sprites;  // by Sprite::Impl::serial
    std::unordered_map<std::string, CachedTexture> texts;      // by text, size and face
    std::vector<SDL_Rect> clips;  // the effective (already intersected) clip of each push
    int frame = 0;

    ~Impl();
    void DropTextures();
    bool ClippedAway() const { return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0); }
};

}  // namespace engine
