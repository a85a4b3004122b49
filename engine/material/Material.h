#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/material/MaterialPropertySet.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A named set of shader values and keywords that renderers draw with. There
/// are no shaders: MaterialEffects turns the values the game drives into a
/// visible form at draw time. Held by MaterialPtr: one material is shared by
/// every renderer that uses it, and Copy() makes the per-renderer instance
/// (a change to the copy leaves the original and its other users alone).
class Material final : public MaterialPropertySet {
public:
    Material(std::string name, std::string shaderName);

    static MaterialPtr Create(std::string name, std::string shaderName = "Sprites/Default");
    /// A new, independent material with the same name, shader, values and keywords.
    MaterialPtr Copy() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

    /// "_Color", white when it was never set.
    Color color() const;
    void SetColor(const Color& value);
    using MaterialPropertySet::SetColor;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& Keywords() const { return keywords_; }

private:
    std::string name_;
    std::string shaderName_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
