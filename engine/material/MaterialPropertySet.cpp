/*
 * Backs the five per-kind maps, keyed by property id, that materials and property blocks share.
 * Getters go through one lookup that never inserts, so reading an unset id gives a default and
 * leaves the Has answers unchanged.
 */
#include "engine/material/MaterialPropertySet.h"

namespace engine {

namespace {

template <class Map, class T>
T Find(const Map& map, int id, T fallback) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

template <class Map>
void Merge(Map& into, const Map& from) {
    // Overlays rather than replaces: ids found only in the target survive. With {1: 0.5, 2: 1} as
    // target and {2: 3} as source, the result is {1: 0.5, 2: 3}.
    for (const auto& [id, value] : from)
        into[id] = value;
}

}  // namespace

float MaterialPropertySet::GetFloat(int id) const {
    return Find(floats_, id, 0.0f);
}

int MaterialPropertySet::GetInt(int id) const {
    return Find(ints_, id, 0);
}

Vector4 MaterialPropertySet::GetVector(int id) const {
    return Find(vectors_, id, Vector4::Zero());
}

Color MaterialPropertySet::GetColor(int id) const {
    return Find(colours_, id, Color::Clear());
}

SpritePtr MaterialPropertySet::GetTexture(int id) const {
    return Find(textures_, id, SpritePtr());
}

bool MaterialPropertySet::HasProperty(int id) const {
    // An id may be set under several kinds at once, as each has its own map.
    return HasFloat(id) || HasInt(id) || HasVector(id) || HasColor(id) || HasTexture(id);
}

void MaterialPropertySet::CopyPropertiesFrom(const MaterialPropertySet& other) {
    Merge(floats_, other.floats_);
    Merge(ints_, other.ints_);
    Merge(vectors_, other.vectors_);
    Merge(colours_, other.colours_);
    Merge(textures_, other.textures_);
}

void MaterialPropertySet::ClearProperties() {
    floats_.clear();
    ints_.clear();
    vectors_.clear();
    colours_.clear();
    textures_.clear();
}

bool MaterialPropertySet::NoProperties() const {
    return floats_.empty() && ints_.empty() && vectors_.empty() && colours_.empty() && textures_.empty();
}

}  // namespace engine
