#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/material/Material.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"

namespace game {

/// Drives a shine material's values on an image every frame from its
/// fields, on the image's own copy of the material.
class CVUIShineController final : public engine::Behaviour {
public:
    engine::MaterialPtr material;
    engine::Weak<engine::Image> image;
    float amount = 0.5f;
    engine::Vector2 positionMixMax{0.0f, 1.0f};
    engine::Color color = engine::Color::White();
    float rotation = 0.0f;
    float strength = 1.0f;
    float power = 1.0f;
    engine::Vector4 tempVec;

    /// Reads the values back from the image's current material.
    void FetchValues();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CVUIShineController>(*this);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
