#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/IAnimatedColor.h"
#include "engine/material/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/world/Bounds.h"

namespace engine {

/// How a renderer takes part in the sprite masks it overlaps.
enum class SpriteMaskInteraction {
    None,                // masks do not touch it
    VisibleInsideMask,   // shown only inside masks
    VisibleOutsideMask,  // hidden inside masks
};

/// Draws one sprite in the world at its object's transform: the sprite's
/// pivot sits on the object's position, its size is the sprite's pixels over
/// its pixels-per-unit (or `size` when sliced or tiled) times the lossy
/// scale, and it turns with the object about z. Drawn by WorldDrawer while
/// it is active and enabled, in sorting order (see WorldDrawer). Animator
/// colour tracks drive its colour. With a material or a property block
/// in `materials`, the drawer paints the material's values (tint, opacity,
/// shine, flowing offsets, grey) through MaterialEffects. Lives on its
/// object; a copy made by Instantiate keeps its whole look, its material
/// shared and its property block copied.
class SpriteRenderer final : public Renderer, public IAnimatedColor {
public:
    SpritePtr sprite;              // none: nothing is drawn
    Color color = Color::White();  // tint, alpha included
    bool flipX = false;            // mirrored about the pivot
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1.0f, 1.0f};                  // world units before scale; Sliced and Tiled only
    std::string sortingLayerName = "Default";  // see SortingLayers; unknown names draw on Default
    int sortingOrder = 0;                      // higher is drawn on top within the layer
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    // materials (Renderer): none set, drawn as a plain tinted sprite; else through MaterialEffects

    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other);

    /// The named sprite from the SpriteLibrary (a placeholder until artwork
    /// exists); an empty name clears it.
    void SetSprite(std::string_view name);

    int sortingLayerID() const;  // of sortingLayerName
    void SetSortingLayerID(int id);

    /// The drawn size in world units before the transform's scale: the sprite's
    /// own size in Simple mode, `size` otherwise; zero without a sprite.
    Vector2 LocalSize() const;
    /// Where the sprite lies in the world this frame.
    struct Placement {
        Vector3 position;           // of the pivot
        float angleDegrees = 0.0f;  // about z, counter-clockwise
        Vector2 size;               // world units, never negative
        Vector2 scale{1.0f, 1.0f};  // the lossy scale's size, never negative
        Vector2 pivot{0.5f, 0.5f};  // normalised within size, y up, after flips
        bool flipX = false;         // flipX, or a negative x scale
        bool flipY = false;
    };
    Placement WorldPlacement() const;

    /// The world box the sprite covers (its turned rectangle's bounds); a
    /// zero-sized box at the position without a sprite.
    Bounds bounds() const;

    // Animator colour tracks drive `color`.
    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(Color animated) override { color = animated; }

    std::uint64_t creationIndex() const { return creation_; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }

    /// Active, enabled renderers now, in no set order; for WorldDrawer.
    static std::vector<SpriteRenderer*> AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t creation_ = 0;
};

}  // namespace engine
