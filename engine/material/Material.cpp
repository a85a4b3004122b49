/*
 * Implements a material's creation and copying through shared pointers, its main colour, which is
 * kept as an ordinary property, and its set of enabled keywords.
 */
#include "engine/material/Material.h"

namespace engine {

Material::Material(std::string name, std::string shaderName)
    : name_(std::move(name)), shaderName_(std::move(shaderName)) {}

MaterialPtr Material::Create(std::string name, std::string shaderName) {
    return std::make_shared<Material>(std::move(name), std::move(shaderName));
}

MaterialPtr Material::Copy() const {
    return std::make_shared<Material>(*this);
}

Color Material::color() const {
    static const int kColor = Shader::PropertyToID("_Color");
    // HasColor is asked first so that an unset colour reads as white, which leaves a multiplied
    // tint unchanged.
    return HasColor(kColor) ? GetColor(kColor) : Color::White();
}

void Material::SetColor(const Color& value) {
    static const int kColor = Shader::PropertyToID("_Color");
    SetColor(kColor, value);
}

void Material::EnableKeyword(std::string_view keyword) {
    keywords_.emplace(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // The set's transparent comparator finds a string_view without building a string. Disabling an
    // absent keyword does nothing.
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled) {
        EnableKeyword(keyword);
    } else {
        DisableKeyword(keyword);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.find(keyword) != keywords_.end();
}

}  // namespace engine
