/*
 * Holds a picture that lives either in image_ or, after ToSprite, in the cached sprite alone, and
 * moves it between the two on demand. Writes first bring the pixels back to image_ and then drop
 * the sprite, so the next ToSprite makes a fresh one. A small static pool recycles temporaries by
 * size, depth and format.
 */
#include "engine/material/RenderTexture.h"

#include <algorithm>
#include <deque>

#include "engine/core/StaticResets.h"
#include "engine/material/ImageFilters.h"
#include "engine/render/OffscreenPainter.h"

namespace engine {

namespace {

constexpr size_t kMaxPooled = 16;  // the oldest released texture goes beyond this

struct Pool {
    std::deque<std::shared_ptr<RenderTexture>> free;  // oldest first
};

Pool& ThePool() {
    static Pool* pool = [] {
        auto* made = new Pool();
        StaticResets::Register([made] { made->free.clear(); });
        return made;
    }();
    return *pool;
}

}  // namespace

// Sizes are raised to at least 1, so 0x5 becomes 1x5; no pixels are allocated until Create or a
// first write.
RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depth), format_(format) {}

bool RenderTexture::Create() {
    if (!created_) {
        image_ = PixelImage(width_, height_);
        created_ = true;
        sprite_.reset();
    }
    return true;
}

void RenderTexture::Release() {
    image_ = PixelImage();
    created_ = false;
    inSprite_ = false;
    sprite_.reset();
}

void RenderTexture::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // An unchanged size must keep the pixels: PostProcess::Run resizes its output on each run and
    // relies on the old picture staying.
    if (width == width_ && height == height_) return;
    Release();
    width_ = width;
    height_ = height;
}

PixelImage& RenderTexture::Pixels() {
    Create();
    // Must come before the reset below, as the sprite may hold the only copy of the pixels.
    TakeBackFromSprite();
    sprite_.reset();
    return image_;
}

const PixelImage& RenderTexture::Pixels() const {
    // Reading an uncreated texture sees it transparent, without creating it.
    if (!created_ && (image_.width != width_ || image_.height != height_))
        image_ = PixelImage(width_, height_);
    TakeBackFromSprite();
    return image_;
}

// Const because it changes only where the pixels are held, not what they are. Whenever inSprite_
// is true, sprite_ is set and the texture is created; code that drops the sprite must clear the
// flag or call this first.
void RenderTexture::TakeBackFromSprite() const {
    if (!inSprite_) return;
    image_ = ImageFilters::FromSprite(*sprite_);
    inSprite_ = false;
}

Color32 RenderTexture::GetPixel(int x, int y) const {
    if (!created_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
    // Reads straight from the sprite when the pixels live there, which spares rebuilding the whole
    // image for one pixel.
    return inSprite_ ? sprite_->ReadPixel(x, y) : image_.At(x, y);
}

void RenderTexture::Clear(const Color& colour) {
    PixelImage& pixels = Pixels();
    std::fill(pixels.pixels.begin(), pixels.pixels.end(), Color32(colour));
}

void RenderTexture::ReadFrom(const OffscreenPainter& painter) {
    PixelImage frame;
    frame.pixels = painter.ReadPixels();
    frame.width = painter.Width();
    frame.height = painter.Height();
    // A frame whose pixel count does not match its stated size is ignored, and the old picture
    // stays.
    if (frame.pixels.size() != static_cast<size_t>(frame.width) * frame.height) return;
    // A frame of this size is taken as it is: a camera's whole frame is big,
    // and a copy of it would stand beside it only to be thrown away.
    image_ = frame.width == width_ && frame.height == height_
                 ? std::move(frame)
                 : ImageFilters::Resample(frame, width_, height_);
    created_ = true;
    // The new image replaces whatever the sprite held, so nothing is taken back from it.
    inSprite_ = false;
    sprite_.reset();
}

SpritePtr RenderTexture::ToSprite(const SpriteInfo& info) const {
    if (sprite_ == nullptr) {
        // The name and info count only when the sprite is made; later calls return the cached one
        // whatever info they pass.
        sprite_ = ImageFilters::ToSprite(Pixels(), name.empty() ? "RenderTexture" : name, info);
        // The sprite holds the same pixels: a kept picture (a blurred backdrop)
        // is one copy, not two, until it is read or written again.
        if (created_) {
            // An uncreated texture keeps its transparent image_, as inSprite_ is only set for
            // created ones.
            image_ = PixelImage();
            inSprite_ = true;
        }
    }
    return sprite_;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                                           RenderTextureFormat format) {
    // Clamped as in the constructor; otherwise a request for 0x5 would never match a pooled 1x5
    // texture.
    width = std::max(1, width);
    height = std::max(1, height);
    Pool& pool = ThePool();
    auto it = std::find_if(pool.free.begin(), pool.free.end(), [&](const std::shared_ptr<RenderTexture>& t) {
        return t->width_ == width && t->height_ == height && t->format_ == format && t->depth_ == depth;
    });
    std::shared_ptr<RenderTexture> texture;
    if (it != pool.free.end()) {
        texture = *it;
        // Taken out of the pool while in use, so two callers cannot be handed the same texture.
        pool.free.erase(it);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depth, format);
        texture->name = "Temporary " + std::to_string(width) + "x" + std::to_string(height);
    }
    texture->Create();
    return texture;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (texture == nullptr) return;
    Pool& pool = ThePool();
    // A second release of a texture already waiting is ignored; pooled twice, it could go to two
    // callers at once.
    if (std::find(pool.free.begin(), pool.free.end(), texture) != pool.free.end()) return;
    pool.free.push_back(std::move(texture));
    // The seventeenth waiting texture pushes out the one released longest ago; its pixels go once
    // no one else holds it.
    while (pool.free.size() > kMaxPooled)
        pool.free.pop_front();
}

int RenderTexture::PooledCount() {
    return static_cast<int>(ThePool().free.size());
}

}  // namespace engine
