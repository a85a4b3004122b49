#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/material/Material.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace game {

/// Gives an image its own copy of its material and writes `fill` and `color`
/// into it when enabled and whenever they change: a bar or badge that fills
/// and recolours alone, leaving others with the same material untouched.
class MaterialInstanceValueChanger final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> image;  // none: the component's own image
    std::string variableName = "_FillAmount";
    std::string colorPropertyName = "_Color";
    engine::MaterialPtr material;  // the image's own copy
    float fill = 1.0f;
    engine::Color color = engine::Color::White();
    int variablePropertyID = 0;
    int colorPropertyID = 0;
    float previousValue = 0.0f;
    engine::Color previousColor = engine::Color::White();

    void SetMaterialFillValue();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MaterialInstanceValueChanger>(*this);
    }

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
