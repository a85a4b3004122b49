#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

/// What a sprite's sidecar file says about it.
struct SpriteInfo {
    Vector2 pivot{0.5f, 0.5f};  // normalised, (0,0) = bottom-left, (1,1) = top-right (y up, as in the world)
    float pixelsPerUnit = 100.0f;  // sprite pixels per world unit; > 0
    SpriteBorder border;           // 9-slice borders in sprite pixels; zero = none
};

/// An image the painter can draw: pixels plus pivot, scale and 9-slice
/// borders. Immutable once made and shared: SpriteLibrary hands out the same
/// one for a name; a painter keeps its own texture of it while it is drawn.
class Sprite final {
public:
    struct Impl;  // the SDL side, seen only inside engine/render

    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// From pixels in rows, top row first; pixels.size() must be width * height.
    static std::shared_ptr<const Sprite> FromPixels(std::string name, int width, int height,
                                                    const std::vector<Color32>& pixels,
                                                    const SpriteInfo& info = {});
    /// Reads a PNG file; throws std::runtime_error naming the file when it cannot.
    static std::shared_ptr<const Sprite> LoadPng(const std::string& path, std::string name,
                                                 const SpriteInfo& info = {});
    /// Reads a PNG file's header (its size) now, and the file itself when its
    /// pixels are first needed (a draw, ReadPixel) or needed again after they
    /// were let go: a picture nobody draws costs neither memory nor decoding. Throws std::runtime_error
    /// naming the file when it cannot be read or is no PNG; pixels that turn out not to decode are logged and
    /// drawn as the name's stand-in.
    static std::shared_ptr<const Sprite> LoadPngWhenDrawn(const std::string& path, std::string name,
                                                          const SpriteInfo& info = {});
    /// Decodes PNG bytes that came from outside (a download): null and a
    /// logged warning when they are not an image.
    static std::shared_ptr<const Sprite> DecodePng(const std::string& bytes, std::string name,
                                                   const SpriteInfo& info = {});
    /// Frees what decoding keeps per thread (the image library's error text).
    /// A thread of our own that decodes calls it last, before it ends.
    static void ReleaseThreadState();
    /// The stand-in for a sprite with no artwork yet: a rounded shape in a colour
    /// that is always the same for the same name, labelled with the name's last part.
    static std::shared_ptr<const Sprite> Placeholder(std::string name, int width, int height,
                                                     const SpriteInfo& info = {});

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }    // pixels
    int Height() const { return height_; }  // pixels
    const SpriteInfo& Info() const { return info_; }
    Vector2 Pivot() const { return info_.pivot; }
    float PixelsPerUnit() const { return info_.pixelsPerUnit; }
    const SpriteBorder& Border() const { return info_.border; }
    bool IsPlaceholder() const { return placeholder_; }
    Color32 ReadPixel(int x, int y) const;  // (0,0) = top-left; transparent outside

    /// Lets go of the decoded pixels of a picture that can make them again from
    /// its PNG (a big one from a file or a pack), once a painter holds a copy of
    /// its own; the next draw or ReadPixel decodes them anew. Main thread, while
    /// no other thread reads the sprite. Nothing for other sprites.
    void ReleasePixels() const;
    bool HoldsPixels() const;  // false while let go or not decoded yet

    std::uint64_t Serial() const;  // unique for the process; painters key their copies by it, undecoded
    Impl& Detail() const;          // the pixels, decoded first when they were put off or let go

private:
    struct Later;  // a PNG's bytes until its pixels are needed, and again after they were let go

    void DecodeLater() const;  // the pixels from the bytes, or the stand-in, into impl_

    Sprite(std::string name, std::unique_ptr<Impl> impl, const SpriteInfo& info, bool placeholder);
    Sprite(std::string name, std::unique_ptr<Later> later, int width, int height, const SpriteInfo& info);

    std::string name_;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Later> later_;  // set for a picture decoded from PNG bytes
    SpriteInfo info_;
    int width_ = 0;
    int height_ = 0;
    bool placeholder_ = false;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// A numbered list of sprites that rich text shows inline with <sprite=N>.
struct SpriteSet {
    int id = 0;
    std::vector<SpritePtr> sprites;

    SpritePtr At(int index) const {
        return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[index] : nullptr;
    }
};

}  // namespace engine
