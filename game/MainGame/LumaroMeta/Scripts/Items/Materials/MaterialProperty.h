#pragma once
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Weak.h"
#include "engine/material/MaterialPropertyBlock.h"
#include "engine/material/Renderer.h"
#include "engine/material/Shader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/LumaroId.h"

namespace game {

/// An item effect's handle on one named value of one renderer's material: a
/// texture (engine::SpritePtr), a float, an 8-bit colour, a four-component
/// vector or a flag; the kind follows from T. Authored with its shader
/// property name and the value it stands for; the effect that owns it hands
/// it the renderer (Init) once the target is known, then applies its own
/// value or one the effect computes. Held by value inside its effect.
template <class T>
class MaterialProperty {
public:
    LumaroId shaderPropertyId;  // the shader property's name, "_mainOpacity"
    T propertyValue{};          // the value it stands for

    const T& PropertyValue() const { return propertyValue; }

    /// Keeps the renderer, turns the name into its id once and starts an empty block.
    void Init(engine::Renderer* renderer) {
        _targetRenderer = renderer;
        _propertyIdHash = engine::Shader::PropertyToID(shaderPropertyId.Id());
        _propertyBlock = engine::MaterialPropertyBlock();
    }
    engine::Renderer* TargetRenderer() const { return _targetRenderer.Get(); }

    /// Writes the value into the renderer's property block and its own
    /// material instance. Reading the block first keeps what other
    /// properties on the same renderer wrote.
    void Apply(const T& value) {
        engine::Renderer* renderer = _targetRenderer.Get();
        if (renderer == nullptr) return;
        GetPropertyBlockState();
        if constexpr (std::is_same_v<T, engine::SpritePtr>)
            ApplyAsTextureProperty(*renderer, value);
        else if constexpr (std::is_same_v<T, float>)
            ApplyAsFloatProperty(*renderer, value);
        else if constexpr (std::is_same_v<T, engine::Color32>)
            ApplyAsColor32Property(*renderer, value);
        else if constexpr (std::is_same_v<T, engine::Vector4>)
            ApplyAsVector4Property(*renderer, value);
        else if constexpr (std::is_same_v<T, bool>)
            ApplyAsBooleanProperty(*renderer, value);
        SetPropertyBlockState();
    }

    /// The value the renderer's own material holds now; none of the five
    /// kinds throws "Unsupported Type Exception".
    T CurrentValue() const {
        engine::Renderer* renderer = _targetRenderer.Get();
        const engine::Material* material = renderer == nullptr ? nullptr : renderer->material();
        if constexpr (std::is_same_v<T, engine::SpritePtr>) {
            return material == nullptr ? nullptr : material->GetTexture(_propertyIdHash);
        } else if constexpr (std::is_same_v<T, float>) {
            return material == nullptr ? 0.0f : material->GetFloat(_propertyIdHash);
        } else if constexpr (std::is_same_v<T, engine::Color32>) {
            engine::Color c = material == nullptr ? engine::Color() : material->GetColor(_propertyIdHash);
            return engine::Color32(Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
        } else if constexpr (std::is_same_v<T, engine::Vector4>) {
            return material == nullptr ? engine::Vector4() : material->GetVector(_propertyIdHash);
        } else if constexpr (std::is_same_v<T, bool>) {
            return material != nullptr && material->GetInt(_propertyIdHash) == 1;
        } else {
            throw std::logic_error("Unsupported Type Exception");
        }
    }

    void GetPropertyBlockState() {
        if (engine::Renderer* renderer = _targetRenderer.Get()) renderer->GetPropertyBlock(_propertyBlock);
    }
    void SetPropertyBlockState() {
        if (engine::Renderer* renderer = _targetRenderer.Get()) renderer->SetPropertyBlock(_propertyBlock);
    }

    void ApplyAsTextureProperty(engine::Renderer& renderer, const engine::SpritePtr& value) {
        _propertyBlock.SetTexture(_propertyIdHash, value);
        renderer.material()->SetTexture(_propertyIdHash, value);
    }
    void ApplyAsFloatProperty(engine::Renderer& renderer, float value) {
        _propertyBlock.SetFloat(_propertyIdHash, value);
        renderer.material()->SetFloat(_propertyIdHash, value);
    }
    void ApplyAsColor32Property(engine::Renderer& renderer, engine::Color32 value) {
        engine::Color colour(value.r / 255.0f, value.g / 255.0f, value.b / 255.0f, value.a / 255.0f);
        _propertyBlock.SetColor(_propertyIdHash, colour);
        renderer.material()->SetColor(_propertyIdHash, colour);
    }
    void ApplyAsVector4Property(engine::Renderer& renderer, const engine::Vector4& value) {
        _propertyBlock.SetVector(_propertyIdHash, value);
        renderer.material()->SetVector(_propertyIdHash, value);
    }
    void ApplyAsBooleanProperty(engine::Renderer& renderer, bool value) {
        _propertyBlock.SetInt(_propertyIdHash, value ? 1 : 0);
        renderer.material()->SetInt(_propertyIdHash, value ? 1 : 0);
    }

private:
    // 0..1 to 0..255, halves to the even number.
    static std::uint8_t Channel(float value) {
        float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
        return static_cast<std::uint8_t>(std::nearbyint(clamped * 255.0f));
    }

    engine::MaterialPropertyBlock _propertyBlock;
    engine::Weak<engine::Renderer> _targetRenderer;
    int _propertyIdHash = 0;
};

}  // namespace game
