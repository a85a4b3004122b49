#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

/// A texture drawn through a UV rectangle: moving uvRect scrolls a repeating
/// background. UV (0,0) is the texture's lower-left corner; values past 0..1
/// wrap around, so the texture repeats.
class RawImage final : public Graphic {
public:
    SpritePtr texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    float preferredWidth() const override {
        return texture != nullptr ? texture->Width() * uvRect.width : 0.0f;
    }
    float preferredHeight() const override {
        return texture != nullptr ? texture->Height() * uvRect.height : 0.0f;
    }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }
};

}  // namespace engine
