#pragma once
#include <string>

namespace game {

/// Marks a material property field for the content tools: which container of
/// shader property ids the editor offers names from. The game never reads it.
struct ShaderPropertyAttribute {
    std::string IdContainerName = "ShaderPropertiesContainer";
};

}  // namespace game
