#include "engine/render/SpriteGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

float Area(const std::vector<SpritePiece>& pieces) {
    float area = 0;
    for (const SpritePiece& p : pieces)
        area += p.dest.w * p.dest.h;
    return area;
}

TEST(SpriteGeometryTest, SlicedKeepsCornersAndStretchesTheMiddle) {
    // 100x60 sprite, borders l=10 b=20 r=30 t=5, drawn at 200x100.
    std::vector<SpritePiece> pieces =
        SpriteGeometry::Sliced(100, 60, SpriteBorder{10, 20, 30, 5}, RectF{0, 0, 200, 100});
    ASSERT_EQ(pieces.size(), 9u);
    struct Case {
        int index;
        RectF source;
        RectF dest;
    } cases[] = {
        {0, {0, 0, 10, 5}, {0, 0, 10, 5}},         // top-left corner, unscaled
        {1, {10, 0, 60, 5}, {10, 0, 160, 5}},      // top edge, stretched in x only
        {2, {70, 0, 30, 5}, {170, 0, 30, 5}},      // top-right
        {4, {10, 5, 60, 35}, {10, 5, 160, 75}},    // centre
        {8, {70, 40, 30, 20}, {170, 80, 30, 20}},  // bottom-right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(pieces[c.index].source, c.source);
        EXPECT_EQ(pieces[c.index].dest, c.dest);
    }
    EXPECT_FLOAT_EQ(Area(pieces), 200 * 100);
}

TEST(SpriteGeometryTest, SlicedBordersShrinkWhenTheRectangleIsSmaller) {
    // Borders 30 + 10 = 40 wide drawn 20 wide: each shrinks by half, no centre column.
    std::vector<SpritePiece> pieces =
        SpriteGeometry::Sliced(64, 64, SpriteBorder{30, 8, 10, 8}, RectF{5, 0, 20, 64});
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[0].dest, (RectF{5, 0, 15, 8}));
    EXPECT_EQ(pieces[1].dest, (RectF{20, 0, 5, 8}));
    EXPECT_EQ(pieces[1].source, (RectF{54, 0, 10, 8}));  // the whole right border, squeezed
    // A border scale doubles the drawn border.
    std::vector<SpritePiece> scaled =
        SpriteGeometry::Sliced(64, 64, SpriteBorder{8, 8, 8, 8}, RectF{0, 0, 100, 100}, 2);
    EXPECT_EQ(scaled[0].dest, (RectF{0, 0, 16, 16}));
}

TEST(SpriteGeometryTest, TilesStartBottomLeftAndCutTheLastOnes) {
    std::vector<SpritePiece> pieces = SpriteGeometry::Tiled(10, 10, SpriteBorder{}, RectF{0, 0, 25, 15});
    ASSERT_EQ(pieces.size(), 6u);  // 3 columns x 2 rows
    EXPECT_FLOAT_EQ(Area(pieces), 25 * 15);
    bool sawTopRight = false;
    for (const SpritePiece& p : pieces) {
        if (p.dest.x == 20 && p.dest.y == 0) {
            sawTopRight = true;
            EXPECT_EQ(p.dest, (RectF{20, 0, 5, 5}));
            EXPECT_EQ(p.source, (RectF{0, 5, 5, 5}));  // left half, lower half of the sprite
        }
    }
    EXPECT_TRUE(sawTopRight);
    // Too many tiles: stretched once instead.
    EXPECT_EQ(SpriteGeometry::Tiled(1, 1, SpriteBorder{}, RectF{0, 0, 1000, 1000}, 1, 100).size(), 1u);
}

TEST(SpriteGeometryTest, LinearFillShowsTheFilledPart) {
    struct Case {
        FillType type;
        FillOrigin origin;
        float amount;
        RectF source;
        RectF dest;
    } cases[] = {
        {FillType::Horizontal, FillOrigin::Left, 0.25f, {0, 0, 25, 50}, {10, 20, 50, 100}},
        {FillType::Horizontal, FillOrigin::Right, 0.25f, {75, 0, 25, 50}, {160, 20, 50, 100}},
        {FillType::Vertical, FillOrigin::Bottom, 0.5f, {0, 25, 100, 25}, {10, 70, 200, 50}},
        {FillType::Vertical, FillOrigin::Top, 0.5f, {0, 0, 100, 25}, {10, 20, 200, 50}},
        {FillType::Horizontal, FillOrigin::Left, 3.0f, {0, 0, 100, 50}, {10, 20, 200, 100}},  // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.origin));
        std::optional<SpritePiece> piece = SpriteGeometry::LinearFill(
            100, 50, RectF{10, 20, 200, 100}, SpriteFill{c.type, c.amount, c.origin, true});
        ASSERT_TRUE(piece.has_value());
        EXPECT_EQ(piece->source, c.source);
        EXPECT_EQ(piece->dest, c.dest);
    }
    EXPECT_FALSE(
        SpriteGeometry::LinearFill(100, 50, RectF{0, 0, 10, 10}, {FillType::Vertical, 0.0f}).has_value());
}

// Area of the triangles, signed: positive when they wind clockwise on a y-down screen.
float SweptArea(const std::vector<FillVertex>& v) {
    float area = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        area += 0.5f * ((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                        (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y));
    }
    return area;
}

TEST(SpriteGeometryTest, RadialFillSweepsFromItsOrigin) {
    const RectF rect{0, 0, 100, 100};
    struct Case {
        float amount;
        FillOrigin origin;
        bool clockwise;
        float area;
        Vector2 firstRim;  // triangles always run clockwise: an anticlockwise sweep starts at its far end
    } cases[] = {
        {1.0f, FillOrigin::Top, true, 10000, {50, 0}},      {0.25f, FillOrigin::Top, true, 2500, {50, 0}},
        {0.125f, FillOrigin::Right, true, 1250, {100, 50}}, {0.5f, FillOrigin::Bottom, false, 5000, {50, 0}},
        {0.25f, FillOrigin::Left, false, 2500, {50, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        std::vector<FillVertex> v =
            SpriteGeometry::Radial360(rect, SpriteFill{FillType::Radial360, c.amount, c.origin, c.clockwise});
        ASSERT_GE(v.size(), 3u);
        EXPECT_NEAR(SweptArea(v), c.area, 1.0f);
        EXPECT_NEAR(v[1].x, c.firstRim.x, 1e-3f);
        EXPECT_NEAR(v[1].y, c.firstRim.y, 1e-3f);
        EXPECT_NEAR(v[1].u, c.firstRim.x / 100, 1e-5f);  // uv follows position over the sprite
    }
    // Bottom anticlockwise half covers the right half only.
    for (const FillVertex& p :
         SpriteGeometry::Radial360(rect, {FillType::Radial360, 0.5f, FillOrigin::Bottom, false})) {
        EXPECT_GE(p.x, 50 - 1e-3f);
    }
    EXPECT_TRUE(SpriteGeometry::Radial360(rect, {FillType::Radial360, 0.0f}).empty());
}

}  // namespace
}  // namespace engine
