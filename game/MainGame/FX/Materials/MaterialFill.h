#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/material/Material.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

/// Writes `fill` into a float property of a sprite renderer's own material
/// every frame (a bar drawn by its material: "_FillAmount" shows that share).
class MaterialFill final : public engine::Behaviour {
public:
    std::string variableName = "_FillAmount";
    engine::Weak<engine::SpriteRenderer> image;  // none: the component's own renderer
    engine::Material* material = nullptr;        // the renderer's instance, taken when enabled
    float fill = 1.0f;
    int variablePropertyID = 0;

    /// Takes the own renderer and its material again, then writes.
    void SetMaterialFillValue();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MaterialFill>(*this);
    }

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
