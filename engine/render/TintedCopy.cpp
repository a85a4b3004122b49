/*
 * Draws a tinted rectangle of pixels onto a surface without scaling. The formats are first turned
 * into channel shifts, then dst is cut down to the part that shows, and each remaining pixel is
 * modulated, premultiplied and blended in integer arithmetic. Ask CanCopyTinted beforehand, since
 * CopyTinted draws nothing and reports nothing for a format it has no shifts for.
 */
#include "engine/render/TintedCopy.h"

#include <algorithm>

namespace engine::sdl {

namespace {

struct Channels {
    int r = 0, g = 0, b = 0, a = 0;  // shifts
};

// Gives the bit position of each channel within a 32-bit pixel; out is left untouched when the
// format is not known.
bool ChannelsOf(Uint32 format, Channels& out) {
    switch (format) {
        case SDL_PIXELFORMAT_ABGR8888:
            out = {0, 8, 16, 24};
            return true;
        case SDL_PIXELFORMAT_ARGB8888:
            out = {16, 8, 0, 24};
            return true;
        default:
            return false;
    }
}

}  // namespace

bool CanCopyTinted(Uint32 sourceFormat, Uint32 targetFormat) {
    Channels ignored;
    return ChannelsOf(sourceFormat, ignored) && targetFormat == SDL_PIXELFORMAT_ABGR8888;
}

void CopyTinted(const TintSource& source, const SDL_Rect& src, SDL_Surface& target, const SDL_Rect& dst,
                SDL_Color mods, const SDL_Rect* clip) {
    Channels in;
    Channels out;
    if (!ChannelsOf(source.format, in) || !ChannelsOf(target.format->format, out)) return;
    // What of dst shows: within the target, its clip and the source.
    int x0 = std::max(dst.x, 0);
    int y0 = std::max(dst.y, 0);
    int x1 = std::min(dst.x + dst.w, target.w);
    int y1 = std::min(dst.y + dst.h, target.h);
    if (clip != nullptr) {
        x0 = std::max(x0, clip->x);
        y0 = std::max(y0, clip->y);
        x1 = std::min(x1, clip->x + clip->w);
        y1 = std::min(y1, clip->y + clip->h);
    }
    // dst.x - src.x is where the source's column 0 would land. With dst.x = 10, src.x = 4 and a
    // source 8 wide, columns exist for 6 to 13 only, so drawing ends before 14.
    x0 = std::max(x0, dst.x - src.x);
    y0 = std::max(y0, dst.y - src.y);
    x1 = std::min(x1, dst.x - src.x + source.width);
    y1 = std::min(y1, dst.y - src.y + source.height);
    if (x0 >= x1 || y0 >= y1) return;
    const Uint32 mr = mods.r, mg = mods.g, mb = mods.b, ma = mods.a;
    for (int y = y0; y < y1; ++y) {
        const Uint32* from = source.pixels.data() +
                             static_cast<std::size_t>(src.y + y - dst.y) * source.width +
                             (src.x + x0 - dst.x);
        // pitch counts bytes and may include padding, so the row is found in bytes before the
        // cast.
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + y * target.pitch) + x0;
        for (int x = x0; x < x1; ++x, ++from, ++to) {
            const Uint32 s = *from;
            Uint32 sr = (s >> in.r) & 0xff, sg = (s >> in.g) & 0xff, sb = (s >> in.b) & 0xff,
                   sa = (s >> in.a) & 0xff;
            // The renderer's own order: modulate, then premultiply, then blend over.
            sr = sr * mr / 255;
            sg = sg * mg / 255;
            sb = sb * mb / 255;
            sa = sa * ma / 255;
            if (sa < 255) {
                sr = sr * sa / 255;
                sg = sg * sa / 255;
                sb = sb * sa / 255;
            }
            const Uint32 d = *to;
            Uint32 dr = (d >> out.r) & 0xff, dg = (d >> out.g) & 0xff, db = (d >> out.b) & 0xff,
                   da = (d >> out.a) & 0xff;
            // After premultiplying, no colour exceeds sa, so each sum stays within 255 and cannot
            // spill into the next channel. For red 200 at alpha 128 over 50: 200 becomes 100, keep
            // is 127, and the result is 100 + 24 = 124.
            const Uint32 keep = 255 - sa;
            dr = sr + keep * dr / 255;
            dg = sg + keep * dg / 255;
            db = sb + keep * db / 255;
            da = sa + keep * da / 255;
            *to = dr << out.r | dg << out.g | db << out.b | da << out.a;
        }
    }
}

}  // namespace engine::sdl
