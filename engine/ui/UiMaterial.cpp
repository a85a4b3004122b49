/*
 * Looks floats and colours up by exact name in two separate maps, so one name can hold both, and
 * reading an unset name gives a default without adding an entry.
 */
#include "engine/ui/UiMaterial.h"

namespace engine {

std::shared_ptr<UiMaterial> UiMaterial::Create(std::string name) {
    auto material = std::make_shared<UiMaterial>();
    material->name = std::move(name);
    return material;
}

bool UiMaterial::HasProperty(const std::string& property) const {
    return floats_.count(property) > 0 || colours_.count(property) > 0;
}

float UiMaterial::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

Color UiMaterial::GetColor(const std::string& property) const {
    auto it = colours_.find(property);
    return it != colours_.end() ? it->second : Color::White();
}

}  // namespace engine
