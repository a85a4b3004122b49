#pragma once
#include "engine/material/Material.h"
#include "engine/material/MaterialPropertyBlock.h"
#include "engine/render/Painter.h"

namespace engine {

/// What the drawer knows at the moment it draws one sprite with a material.
struct MaterialDrawInput {
    Color colour = Color::White();  // the renderer's or image's own colour
    float time = 0.0f;              // seconds for flowing effects; the drawer passes game time
};

/// The visible form of a material's values for one draw: plain data that
/// MaterialEffects::DrawSprite paints, and that tests can read.
struct MaterialDrawPlan {
    Color tint = Color::White();  // input colour × "_Color", recoloured by "_OverlayColor", "_mainOpacity",
                                  // "_blackout"
    bool grayscale =
        false;  // keyword GRAYSCALE / GREYSCALE / GRAYSCALE_ON, or "_GrayScale" / "_Grayscale" > 0

    bool shine = false;          // "_Slide" is set
    float shinePosition = 0.0f;  // "_Slide": 0 = band at the bottom-left corner, 1 = at the top-right
    float shineStrength = 0.0f;  // "_Strength" (1 when only "_Slide" is set): the band's brightness, 0..1
    float shineWidth = 0.18f;    // "_ShineWidth": half the band's width along the diagonal, 0..1
    Color shineColour = Color::White();  // "_ShineColor"

    Vector2 uvOffset{0.0f,
                     0.0f};  // 0..1, wrapped: "_Noise_ST" z, w plus "_Flow" × (time + "_TimeOffset") along x
    Vector2 uvTiling{1.0f, 1.0f};  // "_Noise_ST" x, y (read back only; drawing ignores tiling)

    float blurAmount = 0.0f;  // "_BlurAmount": radius in sprite pixels of a blurred copy
    SpritePtr blurTexture;    // "_BlurTex": drawn instead of the sprite
    SpritePtr mainTexture;    // "_MainTex": drawn instead of the sprite (the blur texture wins)
    SpritePtr maskTexture;    // "_MaskTex": read back only; masks apply in Graphics::Blit
    float fill = 1.0f;        // "_FillAmount": the share of the sprite shown, from the left, 0..1

    bool IsPlain() const;  // nothing beyond a tint
};

/// Gives the effects the game drives through material values a visible form
/// without shaders: a shine sweep, a colour overlay, a flowing offset, a
/// grey-scale switch and blur. The ui and world drawers call it per draw.
/// Derived sprites (grey, blurred, silhouettes) are cached per source sprite
/// for as long as the source lives. Main thread only.
class MaterialEffects final {
public:
    using DrawInput = MaterialDrawInput;
    using DrawPlan = MaterialDrawPlan;

    /// Reads the material's values, each overridden by the block when the
    /// block has it; either may be null.
    static DrawPlan Apply(const Material* material, const MaterialPropertyBlock* block,
                          const DrawInput& input);

    /// Draws the sprite as the plan says: the (grey, blurred or replaced)
    /// sprite tinted, offset and wrapped inside dest when uvOffset is not
    /// zero, then the shine as a soft bright diagonal band in the sprite's
    /// shape, clipped to dest. options.colour is multiplied by the plan's tint.
    static void DrawSprite(Painter& painter, const SpritePtr& sprite, const RectF& dest,
                           const SpriteDrawOptions& options, const DrawPlan& plan);

    /// The cached derived sprites, for drawers that want them directly.
    static SpritePtr GreyCopy(const SpritePtr& sprite);
    static SpritePtr BlurredCopy(const SpritePtr& sprite, int radius);
    static SpritePtr WhiteSilhouette(const SpritePtr& sprite);
    static int CachedSpriteCount();
};

}  // namespace engine
