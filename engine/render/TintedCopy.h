#pragma once
// Internal to engine/render: a tinted, blended, unscaled copy done by the
// painter itself, with the very arithmetic SDL's software renderer uses for
// it, for the pixel formats its general-purpose path is slow on.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

/// A texture's pixels as the painter read them back once, to tint them itself.
struct TintSource {
    std::vector<Uint32> pixels;  // rows of width, in format
    int width = 0;
    int height = 0;
    Uint32 format = 0;
    int lastFrame = 0;
};

/// True when CopyTinted can draw from this format onto that one.
bool CanCopyTinted(Uint32 sourceFormat, Uint32 targetFormat);

/// Blends src (a rectangle of source) onto target at dst's corner, each source
/// pixel's colour and alpha multiplied by mods first, within clip (the target
/// itself when null): the same pixels as SDL_RenderCopy of that texture with
/// those mods and alpha blending on a software renderer. src and dst are the
/// same size.
void CopyTinted(const TintSource& source, const SDL_Rect& src, SDL_Surface& target, const SDL_Rect& dst,
                SDL_Color mods, const SDL_Rect* clip);

}  // namespace engine::sdl
