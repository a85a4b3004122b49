#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A set of the 32 object layers (GameObject::layer) as bits: what a ray or a
/// camera takes in. Also the program-wide registry of layer names, which the
/// game fills at start-up ("Board", "Item", ...). A plain value; the names are
/// main thread only.
struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;

    int value = kEverything;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}    // NOLINT: masks read and write as ints
    constexpr operator int() const { return value; }  // NOLINT

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) >> layer & 1u) != 0;
    }

    /// The bits of the named layers; an unknown name adds nothing and logs a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// The layer's index, or -1 for a name that is not registered.
    static int NameToLayer(std::string_view name);
    /// The layer's name, "" for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);

    /// Names a layer; an empty name frees it. Throws std::out_of_range for an
    /// index outside 0..31: layer names are ours to get right.
    static void SetLayerName(int layer, std::string name);
    /// The layer with that name, naming the first free user layer (8 and up)
    /// when there is none yet. Throws std::runtime_error when all are taken.
    static int AddLayer(std::string_view name);
    /// Back to the built-in names: 0 "Default", 1 "TransparentFX",
    /// 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static void ResetNames();
};

}  // namespace engine
