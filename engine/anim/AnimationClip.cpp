/*
 * Turns animated properties into content names and back by scanning one shared table, so both
 * directions agree as long as each property has one row.
 */
#include "engine/anim/AnimationClip.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// A new enum value needs a row here and a larger count; without a row its name reads as "" and
// cannot be parsed.
constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 13> kNames = {{
    {AnimatedProperty::LocalPositionX, "LocalPositionX"},
    {AnimatedProperty::LocalPositionY, "LocalPositionY"},
    {AnimatedProperty::LocalPositionZ, "LocalPositionZ"},
    {AnimatedProperty::LocalScaleX, "LocalScaleX"},
    {AnimatedProperty::LocalScaleY, "LocalScaleY"},
    {AnimatedProperty::LocalScaleZ, "LocalScaleZ"},
    {AnimatedProperty::LocalEulerZ, "LocalEulerZ"},
    {AnimatedProperty::ColorR, "ColorR"},
    {AnimatedProperty::ColorG, "ColorG"},
    {AnimatedProperty::ColorB, "ColorB"},
    {AnimatedProperty::ColorA, "ColorA"},
    {AnimatedProperty::Alpha, "Alpha"},
    {AnimatedProperty::Active, "Active"},
}};

}  // namespace

std::string_view PropertyName(AnimatedProperty property) {
    for (const auto& [value, name] : kNames) {
        if (value == property) return name;
    }
    return "";
}

// The match is exact, including case: "ColorR" is found, "colorR" gives nullopt.
std::optional<AnimatedProperty> PropertyFromName(std::string_view name) {
    for (const auto& [value, known] : kNames) {
        if (known == name) return value;
    }
    return std::nullopt;
}

}  // namespace engine
