#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/SdlDetail.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

constexpr int kKeepFrames = 180;  // textures unused this long are dropped
constexpr int kSweepEvery = 60;   // frames between sweeps

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// std::lround, halves away from zero, without a library call for each of the
// four edges of every draw: in double, v + 0.5 is exact for any float of a
// screen's size. Far or invalid values take the library's answer.
int RoundEdge(float v) {
    const double d = static_cast<double>(v);
    if (!(d > -1e9 && d < 1e9)) return static_cast<int>(std::lround(v));
    return d >= 0.0 ? static_cast<int>(d + 0.5) : -static_cast<int>(0.5 - d);
}

SDL_Rect RoundRect(const RectF& r) {
    int x0 = RoundEdge(r.x);
    int y0 = RoundEdge(r.y);
    int x1 = RoundEdge(r.x + r.w);
    int y1 = RoundEdge(r.y + r.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

// A draw's tint as the texture's colour and alpha mods: set on the texture
// right before each copy (Run), so a texture drawn in many tints needs no state.
SDL_Color ModsFor(const Color& colour) {
    return {Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr) {
        Log::Error(std::string("painter: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

/// Where a piece lands once the whole sprite is mirrored and turned.
struct Placement {
    RectF dest;          // the sprite's whole destination
    Vector2 pivot;       // absolute pixels
    double angle = 0.0;  // degrees, clockwise
    bool flipX = false;
    bool flipY = false;
};

void SetMods(SDL_Texture* texture, const SDL_Color& mod) {
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
}

// Issues one draw on the renderer, under whatever clip is set.
void Run(SDL_Renderer* renderer, const PaintOp& op) {
    switch (op.kind) {
        case PaintOp::Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer, op.blend);
            SDL_SetRenderDrawColor(renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
            SDL_RenderFillRect(renderer, &op.dst);
            return;
        case PaintOp::Kind::Copy:
            SetMods(op.texture, op.colour);
            SDL_RenderCopy(renderer, op.texture, &op.src, &op.dst);
            return;
        case PaintOp::Kind::CopyEx:
            SetMods(op.texture, op.colour);
            SDL_RenderCopyExF(renderer, op.texture, &op.src, &op.dstF, op.angle, &op.centre,
                              static_cast<SDL_RendererFlip>(op.flip));
            return;
        case PaintOp::Kind::Geometry:
            SetMods(op.texture, op.colour);
            SDL_RenderGeometry(renderer, op.texture, op.vertices.data(), static_cast<int>(op.vertices.size()),
                               nullptr, 0);
            return;
    }
}

// Draws now, or keeps the draw for the end of a kept frame.
void Emit(SdlPainter::Impl& impl, PaintOp op) {
    if (!impl.recording) {
        Run(impl.renderer, op);
        return;
    }
    if (!impl.clips.empty()) {
        op.clip = impl.clips.back();
        op.clipped = true;
    }
    if (RetainedFrame::Measure(op, impl.target->w, impl.target->h)) impl.retained->Add(std::move(op));
}

void EmitCopy(SdlPainter::Impl& impl, const SdlPainter::Impl::CachedTexture& cached, const SDL_Rect& src,
              const SDL_Rect& dst, SDL_Color mods) {
    PaintOp op;
    op.kind = PaintOp::Kind::Copy;
    op.texture = cached.texture;
    op.textureId = cached.id;
    op.colour = mods;
    op.src = src;
    op.dst = dst;
    Emit(impl, std::move(op));
}

/// Where a scaled draw may use a copy scaled ahead: off screen only (a GPU
/// scales for free).
bool CanScaleAhead(const SdlPainter::Impl& impl, const SDL_Rect& src, const SDL_Rect& dst) {
    return impl.target != nullptr && (src.w != dst.w || src.h != dst.h);
}

/// The part of dst within the image.
SDL_Rect OnTarget(const SdlPainter::Impl& impl, const SDL_Rect& dst) {
    return Intersect(dst, SDL_Rect{0, 0, impl.target->w, impl.target->h});
}

bool IsStretchedPixel(const Sprite& sprite, const SpriteDrawOptions& options) {
    return sprite.Width() == 1 && sprite.Height() == 1 && options.mode == SpriteDrawMode::Simple &&
           options.fill.type == FillType::None && options.rotationDegrees == 0.0f;
}

// Whether every pixel of src in surface is fully transparent. Sprite textures
// blend, and a blend of alpha 0 leaves each target pixel as it was, however
// scaled, turned or tinted: such a piece need not be drawn at all.
bool ShowsNothing(SdlPainter::Impl::CachedTexture& cached, const SDL_Surface* pixels, const SDL_Rect& src) {
    for (const auto& [rect, clear] : cached.seeThrough) {
        if (rect.x == src.x && rect.y == src.y && rect.w == src.w && rect.h == src.h) return clear;
    }
    if (pixels == nullptr) return false;  // not at hand: drawn, which is never wrong
    const SDL_Surface& surface = *pixels;
    bool clear = surface.format->Amask != 0 && surface.format->BytesPerPixel == 4;
    SDL_Rect inside = Intersect(src, SDL_Rect{0, 0, surface.w, surface.h});
    for (int y = inside.y; clear && y < inside.y + inside.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = inside.x; clear && x < inside.x + inside.w; ++x)
            clear = (row[x] & surface.format->Amask) == 0;
    }
    cached.seeThrough.emplace_back(src, clear);
    return clear;
}

void DrawPiece(SdlPainter::Impl& impl, SdlPainter::Impl::CachedTexture& cached, const SDL_Surface* surface,
               const SpritePiece& piece, const Placement& at, SDL_Color mods) {
    SDL_Texture* texture = cached.texture;
    RectF d = piece.dest;
    if (at.flipX) d.x = 2 * at.dest.x + at.dest.w - d.x - d.w;
    if (at.flipY) d.y = 2 * at.dest.y + at.dest.h - d.y - d.h;
    SDL_Rect src = RoundRect(piece.source);
    src.w = std::max(1, src.w);
    src.h = std::max(1, src.h);
    if (ShowsNothing(cached, surface, src)) return;
    if (at.angle == 0.0 && !at.flipX && !at.flipY) {
        // Whole-pixel edges, so neighbouring pieces meet without seams.
        SDL_Rect dst = RoundRect(d);
        if (dst.w <= 0 || dst.h <= 0) return;
        if (CanScaleAhead(impl, src, dst)) {
            // Cut first, then scale: only the part on the image is scaled, and
            // what the clip shows of it is drawn unscaled, so a kept frame
            // repaints exactly what it covers. The cut leaves the clip out: a
            // picture seen through a clip that moves (a shine's strips, a
            // scrolled mask) keeps one scaled copy rather than a new one for
            // each clip, and its draws match from frame to frame.
            SDL_Rect cut = OnTarget(impl, dst);
            SDL_Rect shown = impl.clips.empty() ? cut : Intersect(cut, impl.clips.back());
            if (shown.w <= 0 || shown.h <= 0) return;
            SDL_Rect part{shown.x - cut.x, shown.y - cut.y, shown.w, shown.h};
            cut.x -= dst.x;
            cut.y -= dst.y;
            if (const SdlPainter::Impl::CachedTexture* scaled = impl.ScaledCopy(texture, src, dst, cut)) {
                EmitCopy(impl, *scaled, part, shown, mods);
                return;
            }
        }
        EmitCopy(impl, cached, src, dst, mods);
        return;
    }
    PaintOp op;
    op.kind = PaintOp::Kind::CopyEx;
    op.texture = texture;
    op.textureId = cached.id;
    op.colour = mods;
    op.src = src;
    op.dstF = SDL_FRect{d.x, d.y, d.w, d.h};
    op.centre = SDL_FPoint{at.pivot.x - d.x, at.pivot.y - d.y};
    op.angle = at.angle;
    op.flip = (at.flipX ? SDL_FLIP_HORIZONTAL : 0) | (at.flipY ? SDL_FLIP_VERTICAL : 0);
    Emit(impl, std::move(op));
}

void DrawRadial(SdlPainter::Impl& impl, const SdlPainter::Impl::CachedTexture& cached,
                const std::vector<FillVertex>& triangles, const Placement& at, const Color& colour) {
    if (triangles.empty()) return;
    double radians = at.angle * 3.14159265358979 / 180.0;
    float c = static_cast<float>(std::cos(radians));
    float s = static_cast<float>(std::sin(radians));
    SDL_Color tint{Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
    PaintOp op;
    op.kind = PaintOp::Kind::Geometry;
    op.texture = cached.texture;
    op.textureId = cached.id;
    op.colour = SDL_Color{255, 255, 255, 255};
    op.vertices.reserve(triangles.size());
    for (const FillVertex& v : triangles) {
        float x = at.flipX ? 2 * at.dest.x + at.dest.w - v.x : v.x;
        float y = at.flipY ? 2 * at.dest.y + at.dest.h - v.y : v.y;
        float dx = x - at.pivot.x;
        float dy = y - at.pivot.y;
        // Clockwise on a y-down screen is the usual rotation matrix.
        SDL_FPoint p{at.pivot.x + dx * c - dy * s, at.pivot.y + dx * s + dy * c};
        op.vertices.push_back(SDL_Vertex{p, tint, SDL_FPoint{v.u, v.v}});
    }
    Emit(impl, std::move(op));
}

// A sprite's pieces as its mode and fill cut it, through its texture.
void DrawSpritePieces(SdlPainter::Impl& impl, SdlPainter::Impl::CachedTexture& cached,
                      const SDL_Surface* surface, const Sprite& sprite, const RectF& dest,
                      const SpriteDrawOptions& options) {
    Placement at{dest,
                 {dest.x + options.pivot.x * dest.w, dest.y + options.pivot.y * dest.h},
                 options.rotationDegrees,
                 options.flipX,
                 options.flipY};
    float w = static_cast<float>(sprite.Width());
    float h = static_cast<float>(sprite.Height());
    if (options.mode == SpriteDrawMode::Simple && options.fill.type == FillType::Radial360) {
        DrawRadial(impl, cached, SpriteGeometry::Radial360(dest, options.fill), at, options.colour);
        return;
    }
    const SDL_Color mods = ModsFor(options.colour);
    std::vector<SpritePiece> pieces;
    if (options.mode == SpriteDrawMode::Sliced && !sprite.Border().IsZero()) {
        pieces = SpriteGeometry::Sliced(w, h, sprite.Border(), dest, options.borderScale);
    } else if (options.mode == SpriteDrawMode::Tiled) {
        pieces = SpriteGeometry::Tiled(w, h, sprite.Border(), dest, options.borderScale);
    } else if (std::optional<SpritePiece> piece = SpriteGeometry::LinearFill(w, h, dest, options.fill)) {
        pieces.push_back(*piece);
    }
    for (const SpritePiece& piece : pieces)
        DrawPiece(impl, cached, surface, piece, at, mods);
}

}  // namespace

SdlPainter::Impl::~Impl() {
    DropTextures();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (target != nullptr) SDL_FreeSurface(target);
}

void SdlPainter::Impl::ReadWindowPicture(int width, int height) {
    capture.reset();
    if (width <= 0 || height <= 0) return;
    // The whole output at its own pixels: with the logical size set, a read
    // is cut to the letterbox and its pixel size cannot be asked for.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    int outW = 0;
    int outH = 0;
    bool read = SDL_GetRendererOutputSize(renderer, &outW, &outH) == 0 && outW > 0 && outH > 0;
    std::vector<Color32> whole;
    if (read) {
        whole.resize(static_cast<std::size_t>(outW) * static_cast<std::size_t>(outH));
        read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, whole.data(), outW * 4) == 0;
    }
    std::string problem = read ? std::string() : SDL_GetError();
    SDL_RenderSetLogicalSize(renderer, width, height);
    if (!read) {
        Log::Error("painter: cannot read the window's pixels back: " + problem);
        return;
    }
    // The picture sits where the logical size puts it: scaled to fit, centred.
    float scale = std::min(static_cast<float>(outW) / static_cast<float>(width),
                           static_cast<float>(outH) / static_cast<float>(height));
    int w = std::clamp(static_cast<int>(std::lround(static_cast<float>(width) * scale)), 1, outW);
    int h = std::clamp(static_cast<int>(std::lround(static_cast<float>(height) * scale)), 1, outH);
    int left = (outW - w) / 2;
    int top = (outH - h) / 2;
    std::vector<Color32> picture(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color32 pixel =
                whole[static_cast<std::size_t>(top + y) * outW + static_cast<std::size_t>(left + x)];
            pixel.a = 255;  // a window shows no transparency; some back buffers leave alpha unset
            picture[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] = pixel;
        }
    }
    capture = Sprite::FromPixels("WindowFrame", w, h, picture);
}

void SdlPainter::Impl::ClearNow() {
    if (!pendingClear.has_value()) return;
    SDL_Color colour = *pendingClear;
    pendingClear.reset();
    if (recording) {
        retained->SetClear(colour);
        return;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer);
}

void SdlPainter::Impl::DropTextures() {
    for (auto& [key, cached] : scaled)
        SDL_DestroyTexture(cached.texture);
    for (auto& [serial, cached] : sprites)
        SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : texts)
        SDL_DestroyTexture(cached.texture);
    scaled.clear();
    sprites.clear();
    texts.clear();
}

void SdlPainter::Impl::DropScaledOf(SDL_Texture* source) {
    // A texture made later may get the same address: its copies must not outlive it.
    for (auto it = scaled.lower_bound(ScaledKey{source}); it != scaled.end() && it->first.source == source;) {
        SDL_DestroyTexture(it->second.texture);
        it = scaled.erase(it);
    }
}

const SdlPainter::Impl::CachedTexture* SdlPainter::Impl::ScaledCopy(SDL_Texture* source, const SDL_Rect& from,
                                                                    const SDL_Rect& to, const SDL_Rect& cut) {
    ScaledKey key{source, from.x, from.y, from.w, from.h, to.w, to.h, cut.x, cut.y, cut.w, cut.h};
    auto found = scaled.find(key);
    if (found != scaled.end()) {
        found->second.lastFrame = frame;
        return &found->second;
    }
    // Another cut of the same scale goes: what slides past an edge is cut anew each frame.
    for (auto it = scaled.lower_bound(ScaledKey{source}); it != scaled.end() && it->first.source == source;) {
        if (it->first.SameScale(key) && it->second.lastFrame != frame) {
            SDL_DestroyTexture(it->second.texture);
            it = scaled.erase(it);
        } else {
            ++it;
        }
    }
    CachedTexture& cached = scaled[key];
    cached.lastFrame = frame;
    // Scaled by the renderer itself with nothing blended or tinted: the very
    // pass a blended scaled draw makes into its scratch image before blending it.
    Uint32 format = 0;
    SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
    SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, cut.w, cut.h);
    if (copy == nullptr) {
        scaled.erase(key);
        return nullptr;
    }
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_GetTextureBlendMode(source, &blend);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect whole{-cut.x, -cut.y, to.w, to.h};
    bool made = SDL_SetRenderTarget(renderer, copy) == 0 && SDL_RenderSetClipRect(renderer, nullptr) == 0 &&
                SDL_RenderCopy(renderer, source, &from, &whole) == 0;
    SDL_SetRenderTarget(renderer, previousTarget);
    SDL_RenderSetClipRect(renderer, clips.empty() ? nullptr : &clips.back());
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    SDL_SetTextureBlendMode(source, blend);
    if (!made) {
        SDL_DestroyTexture(copy);
        scaled.erase(key);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, blend);
    cached.texture = copy;
    cached.width = cut.w;
    cached.height = cut.h;
    cached.id = nextTextureId++;
    return &cached;
}

SdlPainter::SdlPainter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlPainter::~SdlPainter() = default;

std::unique_ptr<SdlPainter> SdlPainter::ForWindow(void* sdlWindow) {
    auto* window = static_cast<SDL_Window*>(sdlWindow);
    if (window == nullptr) {
        Log::Error("painter: no window to draw on");
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        Log::Error(std::string("painter: cannot make a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->renderer = renderer;
    impl->window = window;
    return std::unique_ptr<SdlPainter>(new SdlPainter(std::move(impl)));
}

std::unique_ptr<Painter> CreateWindowPainter(void* sdlWindow) {
    return SdlPainter::ForWindow(sdlWindow);
}

void SdlPainter::CaptureNextFrame() {
    impl_->captureNext = impl_->window != nullptr;
}

SpritePtr SdlPainter::TakeCapture() {
    return std::move(impl_->capture);
}

int SdlPainter::CachedTextures() const {
    return static_cast<int>(impl_->sprites.size() + impl_->texts.size());
}

void SdlPainter::OnBeginFrame(int width, int height, const Color& clearColour) {
    Impl& impl = *impl_;
    width_ = width;
    height_ = height;
    ++impl.frame;
    impl.clips.clear();
    if (impl.window != nullptr) SDL_RenderSetLogicalSize(impl.renderer, width, height);
    SDL_RenderSetClipRect(impl.renderer, nullptr);
    SDL_Color clear{Channel(clearColour.r), Channel(clearColour.g), Channel(clearColour.b),
                    Channel(clearColour.a)};
    impl.pendingClear = clear;
    // A window's clear also paints the bars beside the logical size: keep it as it is.
    if (impl.window != nullptr) impl.ClearNow();
    impl.recording = impl.retained != nullptr && impl.target != nullptr;
    if (impl.recording) impl.retained->Begin(width, height, clear);
}

void SdlPainter::Impl::PaintKeptFrame() {
    RetainedFrame::Damage damage = retained->Diff();
    SDL_Color clear = retained->ClearColour();
    const std::vector<PaintOp>& ops = retained->Ops();
    lastRepaint = 0;
    if (damage.full) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer);
        for (const PaintOp& op : ops) {
            SDL_RenderSetClipRect(renderer, op.clipped ? &op.clip : nullptr);
            Run(renderer, op);
        }
        lastRepaint = static_cast<long long>(target->w) * target->h;
    }
    for (const SDL_Rect& rect : damage.rects) {
        // From the clear up, every draw that touches the rectangle, each under its own clip cut to it.
        SDL_RenderSetClipRect(renderer, &rect);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(renderer, &rect);
        for (const PaintOp& op : ops) {
            SDL_Rect cut{0, 0, 0, 0};
            if (!SDL_IntersectRect(&op.bounds, &rect, &cut)) continue;
            if (op.clipped && !SDL_IntersectRect(&op.clip, &rect, &cut)) continue;
            if (!op.clipped) cut = rect;
            SDL_RenderSetClipRect(renderer, &cut);
            Run(renderer, op);
        }
        lastRepaint += static_cast<long long>(rect.w) * rect.h;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    retained->End();
}

void SdlPainter::OnClear(const Color& opaqueColour) {
    Impl& impl = *impl_;
    SDL_Color colour{Channel(opaqueColour.r), Channel(opaqueColour.g), Channel(opaqueColour.b), 255};
    if (impl.pendingClear.has_value() && impl.clips.empty()) {
        impl.pendingClear = colour;
        return;
    }
    impl.ClearNow();
    if (impl.ClippedAway()) return;
    PaintOp op;
    op.kind = PaintOp::Kind::Fill;
    op.colour = colour;
    op.dst = impl.clips.empty() ? SDL_Rect{0, 0, width_, height_} : impl.clips.back();
    Emit(impl, std::move(op));
}

void SdlPainter::OnFillRect(const RectF& rect, const Color& colour) {
    Impl& impl = *impl_;
    impl.ClearNow();
    if (impl.ClippedAway() || colour.a <= 0.0f) return;
    SDL_Rect r = RoundRect(rect);
    if (r.w <= 0 || r.h <= 0) return;
    // An opaque fill gives the same pixels unblended, at the cost of a plain copy.
    PaintOp op;
    op.kind = PaintOp::Kind::Fill;
    op.blend = colour.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    op.colour = SDL_Color{Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
    op.dst = r;
    Emit(impl, std::move(op));
}

void SdlPainter::OnDrawSprite(const Sprite& sprite, const RectF& dest, const SpriteDrawOptions& options) {
    Impl& impl = *impl_;
    impl.ClearNow();
    if (impl.ClippedAway() || dest.IsEmpty() || options.colour.a <= 0.0f) return;
    if (IsStretchedPixel(sprite, options)) {
        // A one-pixel sprite laid over a rectangle (a tint, a dim) is a fill:
        // a software scaled copy would first build the whole stretched image.
        Color32 pixel = sprite.ReadPixel(0, 0);
        OnFillRect(dest, Color(pixel) * options.colour);
        return;
    }
    Impl::CachedTexture& cached = impl.sprites[sprite.Serial()];
    // The pixels, while the sprite holds them: the pieces' see-through checks read them.
    const SDL_Surface* surface = nullptr;
    const bool made = cached.texture == nullptr;
    if (made) {
        SDL_Surface* pixels = sprite.Detail().surface;
        surface = pixels;
        cached.texture = MakeTexture(impl.renderer, pixels);
        if (cached.texture == nullptr) {
            impl.sprites.erase(sprite.Serial());
            return;
        }
        cached.width = sprite.Width();
        cached.height = sprite.Height();
        cached.id = impl.nextTextureId++;
    } else if (sprite.HoldsPixels()) {
        surface = sprite.Detail().surface;
    }
    cached.lastFrame = impl.frame;
    DrawSpritePieces(impl, cached, surface, sprite, dest, options);
    // The texture is a copy: a picture that can decode its pixels again need
    // not hold them twice while it is drawn.
    if (made) sprite.ReleasePixels();
}

void SdlPainter::OnDrawText(const TextLayout& layout, const RectF& rect, const Color& tint) {
    Impl& impl = *impl_;
    impl.ClearNow();
    if (impl.ClippedAway() || tint.a <= 0.0f) return;
    for (const PlacedRun& placed : layout.runs) {
        RectF at{rect.x + placed.rect.x, rect.y + placed.rect.y, placed.rect.w, placed.rect.h};
        if (placed.sprite != nullptr) {
            SpriteDrawOptions options;
            options.colour = Color::White().WithAlpha(placed.run.colour.a * tint.a);
            OnDrawSprite(*placed.sprite, at, options);
            continue;
        }
        if (placed.run.text.empty()) continue;
        Color colour = placed.run.colour * tint;
        if (colour.a <= 0.0f) continue;
        TTF_Font* face = sdl::FontFace(placed.run.size, placed.run.bold, placed.run.italic, placed.run.title);
        if (face == nullptr) {
            // No font: one box per character keeps the text's extent visible.
            float step = at.w / std::max(1, Utf8::Length(placed.run.text));
            for (float x = at.x; x + step * 0.5f < at.x + at.w; x += step) {
                OnFillRect({x + step * 0.1f, at.y + at.h * 0.2f, step * 0.8f, at.h * 0.6f},
                           colour.WithAlpha(colour.a * 0.6f));
            }
            continue;
        }
        std::string key = placed.run.text;
        key += '\x1f';
        key += std::to_string(sdl::FontPixelSize(placed.run.size));
        key += placed.run.bold ? 'b' : '-';
        key += placed.run.italic ? 'i' : '-';
        key += placed.run.title ? 't' : '-';
        Impl::CachedTexture& cached = impl.texts[key];
        if (cached.texture == nullptr) {
            SDL_Surface* surface =
                TTF_RenderUTF8_Blended(face, placed.run.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (surface != nullptr) {
                cached.texture = MakeTexture(impl.renderer, surface);
                cached.width = surface->w;
                cached.height = surface->h;
                cached.id = impl.nextTextureId++;
                SDL_FreeSurface(surface);
            }
            if (cached.texture == nullptr) {
                impl.texts.erase(key);
                continue;
            }
        }
        cached.lastFrame = impl.frame;
        SDL_Rect dst{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), cached.width,
                     cached.height};
        EmitCopy(impl, cached, SDL_Rect{0, 0, cached.width, cached.height}, dst, ModsFor(colour));
    }
}

void SdlPainter::OnPushClip(const RectF& rect) {
    Impl& impl = *impl_;
    impl.ClearNow();
    SDL_Rect clip = RoundRect(rect);
    if (clip.w < 0) clip.w = 0;
    if (clip.h < 0) clip.h = 0;
    if (!impl.clips.empty()) clip = Intersect(impl.clips.back(), clip);
    impl.clips.push_back(clip);
    // SDL turns clipping off for an empty rectangle; ClippedAway skips drawing instead.
    if (clip.w > 0 && clip.h > 0) SDL_RenderSetClipRect(impl.renderer, &clip);
}

void SdlPainter::OnPopClip() {
    Impl& impl = *impl_;
    if (impl.clips.empty()) {
        Log::Error("painter: PopClip without PushClip");
        return;
    }
    impl.clips.pop_back();
    if (impl.clips.empty()) {
        SDL_RenderSetClipRect(impl.renderer, nullptr);
    } else if (!impl.ClippedAway()) {
        SDL_RenderSetClipRect(impl.renderer, &impl.clips.back());
    }
}

void SdlPainter::OnEndFrame() {
    Impl& impl = *impl_;
    impl.ClearNow();
    if (!impl.clips.empty()) {
        Log::Error("painter: frame ended with clips still pushed");
        impl.clips.clear();
        SDL_RenderSetClipRect(impl.renderer, nullptr);
    }
    if (impl.recording) {
        impl.recording = false;
        impl.PaintKeptFrame();
    }
    if (impl.window != nullptr) {
        // Read before the present: after it the window's back buffer is undefined.
        if (impl.captureNext) impl.ReadWindowPicture(width_, height_);
        impl.captureNext = false;
        SDL_RenderPresent(impl.renderer);
    } else {
        SDL_RenderFlush(impl.renderer);
    }
    if (impl.frame % kSweepEvery != 0) return;
    auto sweep = [&](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (impl.frame - it->second.lastFrame > kKeepFrames) {
                impl.DropScaledOf(it->second.texture);
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(impl.scaled);
    sweep(impl.sprites);
    sweep(impl.texts);
}

}  // namespace engine
