#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite drawn in a rect: stretched (Simple), 9-sliced (Sliced), repeated
/// (Tiled) or partly shown (Filled: horizontal, vertical or radial 360, for
/// progress bars and timers). With no sprite it is a plain colour rectangle.
/// Its natural size (the sprite's pixels) is what the layout prefers.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;                    // see the origin enums of the method
    bool fillClockwise = true;             // Radial360
    bool preserveAspect = false;           // Simple: draws the sprite at its aspect, centred
    float pixelsPerUnitMultiplier = 1.0f;  // Sliced/Tiled: border and tile scale

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    /// Sizes the rect to the sprite's pixels.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

private:
    SpritePtr sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
