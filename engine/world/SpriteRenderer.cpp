/*
 * Flattens a sprite, its flips and its 3D transform into a 2D placement: position, angle, positive
 * size, flips and pivot. WorldPlacement builds on LocalSize, and bounds builds on WorldPlacement,
 * so a change to either carries through to the box. The renderer also registers itself while
 * enabled, which is where AllEnabled gets its list.
 */
#include "engine/world/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/world/CreationOrder.h"
#include "engine/world/SortingLayers.h"

namespace engine {
namespace {

EnabledRegistry<SpriteRenderer>& Enabled() {
    static EnabledRegistry<SpriteRenderer> registry;
    return registry;
}

}  // namespace

SpriteRenderer::SpriteRenderer() : creation_(CreationOrder::Next()) {}

// Each field is copied by hand because the creation number must be new; a field added to the class
// has to be listed here as well, or copies fall back to its default.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Renderer(other),
      sprite(other.sprite),
      color(other.color),
      flipX(other.flipX),
      flipY(other.flipY),
      drawMode(other.drawMode),
      size(other.size),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      maskInteraction(other.maskInteraction),
      creation_(CreationOrder::Next()) {}

void SpriteRenderer::SetSprite(std::string_view name) {
    sprite = name.empty() ? nullptr : SpriteLibrary::Get(name);
}

int SpriteRenderer::sortingLayerID() const {
    return SortingLayers::Resolve(sortingLayerName);
}

void SpriteRenderer::SetSortingLayerID(int id) {
    sortingLayerName = SortingLayers::IDToName(id);
}

Vector2 SpriteRenderer::LocalSize() const {
    if (sprite == nullptr) return Vector2::Zero();
    // Outside Simple mode the size field replaces the sprite's own measure, already in local
    // units.
    if (drawMode != SpriteDrawMode::Simple) return size;
    float ppu = sprite->PixelsPerUnit() > 0.0f ? sprite->PixelsPerUnit() : 100.0f;
    // 256 by 128 pixels at 100 per unit give 2.56 by 1.28. The fallback above keeps a zero setting
    // from dividing by zero.
    return {static_cast<float>(sprite->Width()) / ppu, static_cast<float>(sprite->Height()) / ppu};
}

SpriteRenderer::Placement SpriteRenderer::WorldPlacement() const {
    Placement placement;
    const Transform& t = transform();
    placement.position = t.position();
    Vector3 right = t.rotation() * Vector3::Right();
    Vector3 up = t.rotation() * Vector3::Up();
    // A turn that shows the sprite's back (half a turn about the vertical
    // axis) is a mirror image on screen, never a sprite upside down.
    const bool mirrored = right.x * up.y - right.y * up.x < 0.0f;
    // The angle is taken from the up axis because half a turn about the vertical leaves it at (0,
    // 1), angle 0, while the right axis would point backwards. A quarter turn anticlockwise puts
    // up at (-1, 0), giving atan2(1, 0), 90 degrees.
    placement.angleDegrees = std::atan2(-up.x, up.y) * kRad2Deg;
    Vector3 scale = t.lossyScale();
    Vector2 local = LocalSize();
    // Sizes stay positive; the signs of the scale move into the flips below.
    placement.scale = {std::fabs(scale.x), std::fabs(scale.y)};
    placement.size = {local.x * placement.scale.x, local.y * placement.scale.y};
    // Two mirrorings cancel: flipX with a negative x scale shows the sprite unflipped, and seeing
    // its back as well flips it again.
    placement.flipX = (flipX != (scale.x < 0.0f)) != mirrored;
    placement.flipY = flipY != (scale.y < 0.0f);
    Vector2 pivot = sprite != nullptr ? sprite->Pivot() : Vector2{0.5f, 0.5f};
    // A flipped sprite measures its pivot from the opposite edge, so 0.25 becomes 0.75 and the
    // same spot of the picture stays on the position.
    placement.pivot = {placement.flipX ? 1.0f - pivot.x : pivot.x,
                       placement.flipY ? 1.0f - pivot.y : pivot.y};
    return placement;
}

Bounds SpriteRenderer::bounds() const {
    Placement p = WorldPlacement();
    if (sprite == nullptr) return Bounds(p.position, Vector3::Zero());
    float radians = p.angleDegrees * kDeg2Rad;
    float c = std::cos(radians);
    float s = std::sin(radians);
    float left = -p.pivot.x * p.size.x;
    float bottom = -p.pivot.y * p.size.y;
    // Starting from inverted infinities lets the first corner set both ends. A 4 by 2 sprite with
    // a centred pivot, turned 90 degrees, ends as a box 2 wide and 4 high.
    Vector3 lo{kInfinity, kInfinity, p.position.z};
    Vector3 hi{-kInfinity, -kInfinity, p.position.z};
    for (Vector2 corner : {Vector2{left, bottom}, Vector2{left + p.size.x, bottom},
                           Vector2{left, bottom + p.size.y}, Vector2{left + p.size.x, bottom + p.size.y}}) {
        float x = p.position.x + corner.x * c - corner.y * s;
        float y = p.position.y + corner.x * s + corner.y * c;
        lo.x = std::min(lo.x, x);
        lo.y = std::min(lo.y, y);
        hi.x = std::max(hi.x, x);
        hi.y = std::max(hi.y, y);
    }
    return Bounds::FromMinMax(lo, hi);
}

std::vector<SpriteRenderer*> SpriteRenderer::AllEnabled() {
    return Enabled().ActiveAndEnabled();
}

void SpriteRenderer::OnEnable() {
    Enabled().Add(*this);
}

void SpriteRenderer::OnDisable() {
    Enabled().Remove(*this);
}

}  // namespace engine
