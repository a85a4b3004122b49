#pragma once
#include <optional>
#include <vector>

#include "engine/render/RectF.h"

namespace engine {

/// Borders of a 9-slice sprite in sprite pixels, measured in from each edge
/// (bottom = the image's lower edge, top = its upper edge).
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    bool operator==(const SpriteBorder&) const = default;
};

/// How a sprite covers its destination rectangle.
enum class SpriteDrawMode {
    Simple,  // stretched over the rectangle
    Sliced,  // corners kept, edges and centre stretched (needs a border)
    Tiled,   // repeated at its own size from the bottom-left corner
};

enum class FillType { None, Horizontal, Vertical, Radial360 };
enum class FillOrigin { Left, Right, Bottom, Top };  // Horizontal: Left/Right; Vertical: Bottom/Top

/// A partly drawn sprite (progress bars, timers). Only in Simple mode.
struct SpriteFill {
    FillType type = FillType::None;
    float amount = 1.0f;                   // 0..1 of the sprite shown
    FillOrigin origin = FillOrigin::Left;  // where the filled part starts
    bool clockwise = true;                 // Radial360: direction of growth on screen
};

/// One axis-aligned piece of a drawn sprite: which part of the sprite
/// (source, sprite pixels, y down from its top-left) goes where (dest, pixels).
struct SpritePiece {
    RectF source;
    RectF dest;
};

/// One corner of a textured triangle: position in pixels, (u, v) 0..1 over
/// the sprite with v down from its top.
struct FillVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

/// The pure geometry behind sliced, tiled and filled sprites, kept apart from
/// drawing so it can be checked by numbers. Coordinates are y down.
class SpriteGeometry final {
public:
    /// The up to nine pieces of a sliced sprite. borderScale turns sprite pixels
    /// of the border into destination pixels; where the rectangle is narrower or
    /// lower than both borders together, they shrink in proportion. Empty
    /// pieces are left out.
    static std::vector<SpritePiece> Sliced(float spriteWidth, float spriteHeight, const SpriteBorder& border,
                                           const RectF& dest, float borderScale = 1.0f);

    /// Tiles of spriteWidth x spriteHeight (times tileScale) laid from the
    /// rectangle's bottom-left corner; the last row and column are cut, showing
    /// the part of the sprite nearest that corner. With a border, corners stay,
    /// edges tile along their length and the centre tiles both ways. At most
    /// maxPieces are made: a tiny tile over a big rectangle is stretched instead.
    static std::vector<SpritePiece> Tiled(float spriteWidth, float spriteHeight, const SpriteBorder& border,
                                          const RectF& dest, float tileScale = 1.0f, int maxPieces = 4096);

    /// The visible part of a horizontal or vertical fill; nothing when amount <= 0.
    static std::optional<SpritePiece> LinearFill(float spriteWidth, float spriteHeight, const RectF& dest,
                                                 const SpriteFill& fill);

    /// Triangles (three vertices each) covering the swept part of a radial fill.
    /// The sweep is measured around the rectangle's centre, with the corners at
    /// 45 degrees whatever the rectangle's shape, and starts pointing at origin.
    static std::vector<FillVertex> Radial360(const RectF& dest, const SpriteFill& fill);
};

}  // namespace engine
