#include "engine/render/SpriteGeometry.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

/// Cuts of one axis into up to three spans: {sourceBegin, sourceEnd, destBegin, destEnd}.
struct Span {
    float s0, s1, d0, d1;
};

// Splits one axis at its two borders into {start border, middle, end border}.
// first/last are the border sizes at the start and end of the axis in source
// pixels; a span with nothing in it has s1 <= s0 or d1 <= d0.
std::array<Span, 3> SliceAxis(float spriteSize, float first, float last, float destBegin, float destSize,
                              float scale) {
    first = std::clamp(first, 0.0f, spriteSize);
    last = std::clamp(last, 0.0f, spriteSize - first);
    float d0 = first * scale;
    float d1 = last * scale;
    if (d0 + d1 > destSize && d0 + d1 > 0) {
        float shrink = destSize / (d0 + d1);
        d0 *= shrink;
        d1 *= shrink;
    }
    return {Span{0, first, destBegin, destBegin + d0},
            Span{first, spriteSize - last, destBegin + d0, destBegin + destSize - d1},
            Span{spriteSize - last, spriteSize, destBegin + destSize - d1, destBegin + destSize}};
}

bool HasArea(const Span& s) {
    return s.s1 > s.s0 && s.d1 > s.d0 + 1e-6f;
}

// Tiles one span: repeats the source [s0, s1] at tile size along [d0, d1]. When
// fromEnd is set the tiling starts at d1 and the cut tile sits at d0, showing
// the source's end part.
std::vector<Span> TileSpan(const Span& span, float tile, bool fromEnd) {
    std::vector<Span> out;
    float length = span.d1 - span.d0;
    float source = span.s1 - span.s0;
    if (tile <= 0 || length <= 0) return out;
    int full = static_cast<int>(std::floor(length / tile + 1e-4f));
    float rest = length - full * tile;
    for (int i = 0; i < full; ++i) {
        if (fromEnd) {
            out.push_back({span.s0, span.s1, span.d1 - (i + 1) * tile, span.d1 - i * tile});
        } else {
            out.push_back({span.s0, span.s1, span.d0 + i * tile, span.d0 + (i + 1) * tile});
        }
    }
    if (rest > 1e-3f) {
        float part = source * rest / tile;
        if (fromEnd) {
            out.push_back({span.s1 - part, span.s1, span.d0, span.d0 + rest});
        } else {
            out.push_back({span.s0, span.s0 + part, span.d1 - rest, span.d1});
        }
    }
    return out;
}

SpritePiece Piece(const Span& x, const Span& y) {
    return {{x.s0, y.s0, x.s1 - x.s0, y.s1 - y.s0}, {x.d0, y.d0, x.d1 - x.d0, y.d1 - y.d0}};
}

// A point on the boundary of the square [-1,1]^2 in direction angle (radians,
// clockwise on screen from straight up).
Vector2 SquarePoint(float angle) {
    float dx = std::sin(angle);
    float dy = -std::cos(angle);
    float m = std::max(std::fabs(dx), std::fabs(dy));
    return {dx / m, dy / m};
}

}  // namespace

std::vector<SpritePiece> SpriteGeometry::Sliced(float spriteWidth, float spriteHeight,
                                                const SpriteBorder& border, const RectF& dest,
                                                float borderScale) {
    std::vector<SpritePiece> pieces;
    if (dest.IsEmpty() || spriteWidth <= 0 || spriteHeight <= 0) return pieces;
    // Source y runs down from the image's top, so the top border comes first.
    std::array<Span, 3> xs = SliceAxis(spriteWidth, border.left, border.right, dest.x, dest.w, borderScale);
    std::array<Span, 3> ys = SliceAxis(spriteHeight, border.top, border.bottom, dest.y, dest.h, borderScale);
    for (const Span& y : ys) {
        for (const Span& x : xs) {
            if (HasArea(x) && HasArea(y)) pieces.push_back(Piece(x, y));
        }
    }
    return pieces;
}

std::vector<SpritePiece> SpriteGeometry::Tiled(float spriteWidth, float spriteHeight,
                                               const SpriteBorder& border, const RectF& dest, float tileScale,
                                               int maxPieces) {
    std::vector<SpritePiece> pieces;
    if (dest.IsEmpty() || spriteWidth <= 0 || spriteHeight <= 0 || tileScale <= 0) return pieces;
    // Border spans are drawn once; the middle span of each axis is repeated.
    auto expand = [&](const std::array<Span, 3>& spans, bool fromEnd) {
        std::vector<Span> out;
        if (HasArea(spans[0])) out.push_back(spans[0]);
        if (HasArea(spans[1])) {
            std::vector<Span> tiles = TileSpan(spans[1], (spans[1].s1 - spans[1].s0) * tileScale, fromEnd);
            out.insert(out.end(), tiles.begin(), tiles.end());
        }
        if (HasArea(spans[2])) out.push_back(spans[2]);
        return out;
    };
    std::vector<Span> xs =
        expand(SliceAxis(spriteWidth, border.left, border.right, dest.x, dest.w, tileScale), false);
    std::vector<Span> ys =
        expand(SliceAxis(spriteHeight, border.top, border.bottom, dest.y, dest.h, tileScale), true);
    if (static_cast<long>(xs.size()) * static_cast<long>(ys.size()) > maxPieces) {
        return Sliced(spriteWidth, spriteHeight, border, dest, tileScale);
    }
    for (const Span& y : ys) {
        for (const Span& x : xs)
            pieces.push_back(Piece(x, y));
    }
    return pieces;
}

std::optional<SpritePiece> SpriteGeometry::LinearFill(float spriteWidth, float spriteHeight,
                                                      const RectF& dest, const SpriteFill& fill) {
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    SpritePiece piece{{0, 0, spriteWidth, spriteHeight}, dest};
    if (fill.type == FillType::None) return piece;
    if (amount <= 0.0f) return std::nullopt;
    if (fill.type == FillType::Horizontal) {
        piece.source.w = spriteWidth * amount;
        piece.dest.w = dest.w * amount;
        if (fill.origin == FillOrigin::Right) {
            piece.source.x = spriteWidth - piece.source.w;
            piece.dest.x = dest.Right() - piece.dest.w;
        }
    } else if (fill.type == FillType::Vertical) {
        piece.source.h = spriteHeight * amount;
        piece.dest.h = dest.h * amount;
        if (fill.origin != FillOrigin::Top) {  // from the bottom, the usual bar
            piece.source.y = spriteHeight - piece.source.h;
            piece.dest.y = dest.Bottom() - piece.dest.h;
        }
    }
    return piece;
}

std::vector<FillVertex> SpriteGeometry::Radial360(const RectF& dest, const SpriteFill& fill) {
    std::vector<FillVertex> triangles;
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f || dest.IsEmpty()) return triangles;
    float start = 0.0f;
    switch (fill.origin) {
        case FillOrigin::Top:
            start = 0.0f;
            break;
        case FillOrigin::Right:
            start = 0.5f * kPi;
            break;
        case FillOrigin::Bottom:
            start = kPi;
            break;
        case FillOrigin::Left:
            start = 1.5f * kPi;
            break;
    }
    float sweep = amount * 2.0f * kPi;
    float from = fill.clockwise ? start : start - sweep;
    float to = fill.clockwise ? start + sweep : start;

    // Boundary points from 'from' to 'to', with every square corner in between.
    std::vector<Vector2> rim;
    rim.push_back(SquarePoint(from));
    float corner = (std::floor((from - 0.25f * kPi) / (0.5f * kPi)) + 1.0f) * 0.5f * kPi + 0.25f * kPi;
    for (; corner < to - 1e-5f; corner += 0.5f * kPi)
        rim.push_back(SquarePoint(corner));
    rim.push_back(SquarePoint(to));

    auto vertex = [&](Vector2 p) {
        float u = 0.5f + 0.5f * p.x;
        float v = 0.5f + 0.5f * p.y;
        return FillVertex{dest.x + u * dest.w, dest.y + v * dest.h, u, v};
    };
    FillVertex centre = vertex({0, 0});
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        triangles.push_back(centre);
        triangles.push_back(vertex(rim[i]));
        triangles.push_back(vertex(rim[i + 1]));
    }
    return triangles;
}

}  // namespace engine
