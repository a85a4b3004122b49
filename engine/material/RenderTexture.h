#pragma once
#include <memory>
#include <string>

#include "engine/material/PixelImage.h"
#include "engine/render/Sprite.h"

namespace engine {

class OffscreenPainter;

/// How a render texture's pixels are meant; all are held as RGBA bytes here.
enum class RenderTextureFormat { Default, ARGB32, RGB565, R8, ARGBHalf };

/// An image that is drawn into rather than loaded: a camera's frame before
/// post-processing, the steps of a blur, a blurred background. Its pixels
/// live in memory (made by Create, or by the first write) and stay as they
/// are until written again, so the last output persists between frames.
/// Owned by whoever made it (a shared_ptr from GetTemporary goes back to
/// the pool with ReleaseTemporary). Main thread only.
class RenderTexture final {
public:
    RenderTexture(int width, int height, int depth = 0,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }

    /// Makes the pixels (transparent); true when they exist afterwards.
    bool Create();
    /// Frees the pixels; the next write or Create makes them again.
    void Release();
    bool IsCreated() const { return created_; }
    /// A new size drops the pixels (as Release).
    void Resize(int width, int height);

    /// The pixels for writing (created on first use); drops the cached sprite.
    PixelImage& Pixels();
    /// The pixels for reading; an image of this size, transparent, when not created.
    const PixelImage& Pixels() const;
    Color32 GetPixel(int x, int y) const;  // transparent outside
    void Clear(const Color& colour);
    /// Takes a painter's last frame, scaled to this texture's size.
    void ReadFrom(const OffscreenPainter& painter);

    /// The current pixels as a sprite for the painter or a material texture.
    /// Made once per change: later calls give the same sprite until the next write.
    SpritePtr ToSprite(const SpriteInfo& info = {}) const;
    std::string name;  // shown in sprite names and logs

    /// A texture of that size from the pool (a released one when there is
    /// one, else a new one); it is created and keeps its old pixels.
    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    /// Back to the pool for the next GetTemporary of the same size and format.
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);
    static int PooledCount();  // released textures waiting in the pool

private:
    int width_ = 1;
    int height_ = 1;
    int depth_ = 0;
    RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
    bool created_ = false;
    mutable PixelImage image_;       // transparent of the right size when read before Create
    mutable SpritePtr sprite_;       // of the current pixels; reset by every write
    mutable bool inSprite_ = false;  // the pixels live in sprite_ alone, image_ is empty

    void TakeBackFromSprite() const;  // image_ from sprite_ when the pixels live there
};

}  // namespace engine
