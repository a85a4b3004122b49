#pragma once
#include <string_view>
#include <unordered_map>

#include "engine/material/Shader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Named shader values of five kinds (float, int, vector, colour, texture),
/// each readable by name or by Shader::PropertyToID id. The common part of
/// Material and MaterialPropertyBlock; a plain value, copied with them.
/// The kinds are kept apart: SetInt does not make a float of the same name.
/// Get of a property that was never set gives the kind's default (0, zero
/// vector, clear colour, no texture), as a material without it would.
class MaterialPropertySet {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetInt(int id, int value) { ints_[id] = value; }
    void SetVector(int id, const Vector4& value) { vectors_[id] = value; }
    void SetColor(int id, const Color& value) { colours_[id] = value; }
    void SetTexture(int id, SpritePtr value) { textures_[id] = std::move(value); }

    float GetFloat(int id) const;
    int GetInt(int id) const;
    Vector4 GetVector(int id) const;
    Color GetColor(int id) const;
    SpritePtr GetTexture(int id) const;

    bool HasFloat(int id) const { return floats_.contains(id); }
    bool HasInt(int id) const { return ints_.contains(id); }
    bool HasVector(int id) const { return vectors_.contains(id); }
    bool HasColor(int id) const { return colours_.contains(id); }
    bool HasTexture(int id) const { return textures_.contains(id); }
    bool HasProperty(int id) const;  // of any kind

    // The same by name.
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetVector(std::string_view name, const Vector4& value) {
        SetVector(Shader::PropertyToID(name), value);
    }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetTexture(std::string_view name, SpritePtr value) {
        SetTexture(Shader::PropertyToID(name), std::move(value));
    }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    SpritePtr GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    bool HasFloat(std::string_view name) const { return HasFloat(Shader::PropertyToID(name)); }
    bool HasInt(std::string_view name) const { return HasInt(Shader::PropertyToID(name)); }
    bool HasVector(std::string_view name) const { return HasVector(Shader::PropertyToID(name)); }
    bool HasColor(std::string_view name) const { return HasColor(Shader::PropertyToID(name)); }
    bool HasTexture(std::string_view name) const { return HasTexture(Shader::PropertyToID(name)); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    /// Copies every value of other over this one (keywords are not properties).
    void CopyPropertiesFrom(const MaterialPropertySet& other);

protected:
    void ClearProperties();
    bool NoProperties() const;

private:
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, int> ints_;
    std::unordered_map<int, Vector4> vectors_;
    std::unordered_map<int, Color> colours_;
    std::unordered_map<int, SpritePtr> textures_;
};

}  // namespace engine
