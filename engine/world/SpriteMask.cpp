/*
 * Works out the world box a mask covers and which sorting positions it acts on, and keeps a shared
 * list of the enabled masks. OnEnable adds a mask to that list and OnDisable takes it out, while
 * AllEnabled drops dead entries and leaves out masks that are not active at the time of the call.
 */
#include "engine/world/SpriteMask.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/world/SortingLayers.h"

namespace engine {
namespace {

// Held weakly, so an entry whose mask has been destroyed reads as null and can be dropped later.
std::vector<Weak<SpriteMask>>& Enabled() {
    static std::vector<Weak<SpriteMask>> masks;
    return masks;
}

}  // namespace

void SpriteMask::SetSprite(std::string_view name) {
    sprite = name.empty() ? nullptr : SpriteLibrary::Get(name);
}

Bounds SpriteMask::bounds() const {
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    Vector3 centre = t.TransformPoint({offset.x, offset.y, 0.0f});
    switch (shape) {
        case SpriteMaskShape::SpriteBounds: {
            if (sprite == nullptr) return Bounds(t.position(), Vector3::Zero());
            // Placed exactly as a renderer of the same sprite would be.
            float ppu = sprite->PixelsPerUnit() > 0.0f ? sprite->PixelsPerUnit() : 100.0f;
            // A sprite 200 pixels wide at 100 pixels per unit and scale -2 is 4 units wide. The
            // sign is dropped because a mirrored object still needs a positive size.
            Vector2 size{std::fabs(sprite->Width() / ppu * scale.x),
                         std::fabs(sprite->Height() / ppu * scale.y)};
            Vector2 pivot = sprite->Pivot();
            // The pivot is a fraction of the size: at 0.25 on a width of 4, the left edge lies 1
            // unit left of the position.
            Vector3 lo{t.position().x - pivot.x * size.x, t.position().y - pivot.y * size.y, t.position().z};
            Vector3 right = t.rotation() * Vector3::Right();
            if (std::fabs(right.y) < 1e-6f) return Bounds::FromMinMax(lo, lo + Vector3{size.x, size.y, 0.0f});
            // Turned: the bounds of the turned rectangle.
            float c = right.x / std::sqrt(right.x * right.x + right.y * right.y);
            // The cosine and sine are read off the turned x axis. Dividing by its length in the
            // plane is needed because a tilt out of the plane shortens it. A quarter turn gives c
            // = 0 and s = 1.
            float s = right.y / std::sqrt(right.x * right.x + right.y * right.y);
            Vector3 p = t.position();
            Bounds box(p, Vector3::Zero());
            for (Vector2 corner : {Vector2{lo.x - p.x, lo.y - p.y}, Vector2{lo.x - p.x + size.x, lo.y - p.y},
                                   Vector2{lo.x - p.x, lo.y - p.y + size.y},
                                   Vector2{lo.x - p.x + size.x, lo.y - p.y + size.y}}) {
                // Corners are relative to the position, so the turn is about the pivot: with c = 0
                // and s = 1, corner (2, 0) lands at (0, 2).
                box.Encapsulate({p.x + corner.x * c - corner.y * s, p.y + corner.x * s + corner.y * c, p.z});
            }
            return box;
        }
        case SpriteMaskShape::Rect:
            return Bounds(centre, {std::fabs(rectSize.x * scale.x), std::fabs(rectSize.y * scale.y), 0.0f});
        case SpriteMaskShape::Circle: {
            // A circle stays a circle under uneven scale: radius 0.5 at scale (2, 3) becomes 1.5,
            // a box of 3 by 3.
            float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
            return Bounds(centre, {2.0f * r, 2.0f * r, 0.0f});
        }
    }
    // Reached by a shape value outside the enum's three.
    return Bounds(centre, Vector3::Zero());
}

bool SpriteMask::AffectsSorting(int layerValue, int order) const {
    if (!isCustomRangeActive) return true;
    // Pairs compare by layer value, then order. With back (0, 5) and front (1, 0), a renderer at
    // (0, 6) or (1, 0) is in, while (0, 5) and (1, 1) are out. Equal ends take in nothing.
    std::pair<int, int> key{layerValue, order};
    std::pair<int, int> back{SortingLayers::GetLayerValueFromName(backSortingLayerName), backSortingOrder};
    std::pair<int, int> front{SortingLayers::GetLayerValueFromName(frontSortingLayerName), frontSortingOrder};
    return key > back && key <= front;
}

std::vector<SpriteMask*> SpriteMask::AllEnabled() {
    std::vector<Weak<SpriteMask>>& enabled = Enabled();
    // Dead entries must go first, as the loop below uses each reference without a null check.
    std::erase_if(enabled, [](const Weak<SpriteMask>& weak) { return weak.Get() == nullptr; });
    std::vector<SpriteMask*> masks;
    for (const Weak<SpriteMask>& weak : enabled) {
        if (weak.Get()->isActiveAndEnabled()) masks.push_back(weak.Get());
    }
    return masks;
}

void SpriteMask::OnEnable() {
    Enabled().emplace_back(this);
}

void SpriteMask::OnDisable() {
    std::erase_if(Enabled(),
                  [this](const Weak<SpriteMask>& weak) { return weak.Get() == nullptr || weak.Is(this); });
}

}  // namespace engine
