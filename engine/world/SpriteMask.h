#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/world/Bounds.h"

namespace engine {

/// The area a sprite mask covers.
enum class SpriteMaskShape {
    SpriteBounds,  // the sprite's rectangle, placed as a renderer would place it
    Rect,          // rectSize about the object's position plus offset
    Circle,        // radius about the object's position plus offset
};

/// An invisible area that renderers with a mask interaction show inside or
/// hide inside (SpriteRenderer::maskInteraction). The drawer approximates it
/// by the box it covers on screen (a circle by its square, a turned sprite by
/// its bounds). By default it acts on every renderer; with a custom range
/// only on those sorted above the back and up to the front (layer value, then
/// order). Inside a SortingGroup it acts only on renderers of that group.
/// Lives on a scene object; takes part while active and enabled.
class SpriteMask final : public Behaviour {
public:
    SpritePtr sprite;  // SpriteBounds: the shape
    SpriteMaskShape shape = SpriteMaskShape::SpriteBounds;
    Vector2 offset;                    // Rect and Circle: local units from the position
    Vector2 rectSize{1.0f, 1.0f};      // Rect: local units, scaled by the transform
    float radius = 0.5f;               // Circle: local units, scaled by the larger axis
    bool isCustomRangeActive = false;  // false: acts on every renderer
    std::string frontSortingLayerName = "Default";
    int frontSortingOrder = 0;  // inclusive
    std::string backSortingLayerName = "Default";
    int backSortingOrder = 0;  // exclusive

    void SetSprite(std::string_view name);  // from the SpriteLibrary; "" clears

    /// The world box of the shape; zero-sized without a sprite in SpriteBounds mode.
    Bounds bounds() const;
    /// Whether the range takes in a renderer sorted at (layer value, order).
    bool AffectsSorting(int layerValue, int order) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteMask>(*this); }

    static std::vector<SpriteMask*> AllEnabled();  // active and enabled now

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
