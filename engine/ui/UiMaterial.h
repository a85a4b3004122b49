#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

/// Named float and colour properties a graphic is drawn with ("_Color"
/// multiplies the graphic's colour). Shared by the graphics that hold it, so
/// changing one instance changes all of them, as a shared material does; take
/// a Copy() for one graphic alone. Lives as long as its last holder.
class UiMaterial final {
public:
    std::string name;

    static std::shared_ptr<UiMaterial> Create(std::string name = "UI/Default");
    std::shared_ptr<UiMaterial> Copy() const { return std::make_shared<UiMaterial>(*this); }

    bool HasProperty(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;  // 0 when unset
    void SetColor(const std::string& property, Color value) { colours_[property] = value; }
    Color GetColor(const std::string& property) const;  // white when unset
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colours_;
};

}  // namespace engine
