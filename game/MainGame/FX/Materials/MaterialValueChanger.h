#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/material/Material.h"
#include "engine/ui/Image.h"

namespace game {

/// Writes `fill` into a float property of an image's shared material
/// whenever it changes (so every image sharing the material follows); the
/// value it was enabled with is written only once it changes or on
/// SetMaterialFillValue.
class MaterialValueChanger final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> image;  // none: the component's own image
    std::string variableName = "_FillAmount";
    engine::MaterialPtr material;  // the image's material, shared
    float fill = 1.0f;
    int variablePropertyID = 0;
    float previousValue = 0.0f;

    void SetMaterialFillValue();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MaterialValueChanger>(*this);
    }

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
