/*
 * Turns layer names into indices and bits through one shared table of 32 strings, in which an
 * empty string marks a free slot. Lookups scan up from index 0, so when two layers carry the same
 * name the lower one answers. A mask keeps just bits, so renaming a layer later does not change
 * masks already built.
 */
#include "engine/world/LayerMask.h"

#include <array>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFirstUserLayer = 8;

std::array<std::string, LayerMask::kLayerCount> BuiltInNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = BuiltInNames();
    return names;
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int bits = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("layer mask: no layer named '" + std::string(name) + "'");
            continue;
        }
        // The shift is unsigned so that layer 31 can reach the top bit. Layers 0 and 5 together
        // give 1 | 32 = 33.
        bits |= static_cast<int>(1u << layer);
    }
    return bits;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Free slots hold empty strings, so without this test an empty name would match layer 3, the
    // first gap in the built-in names.
    if (name.empty()) return -1;
    const std::array<std::string, kLayerCount>& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[layer] == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31 (name '" + name + "')");
    }
    Names()[layer] = std::move(name);
}

int LayerMask::AddLayer(std::string_view name) {
    int existing = NameToLayer(name);
    if (existing >= 0) return existing;
    std::array<std::string, kLayerCount>& names = Names();
    // The built-in gaps 3, 6 and 7 are passed over: after a reset the first new name gets 8, the
    // next 9.
    for (int layer = kFirstUserLayer; layer < kLayerCount; ++layer) {
        if (!names[layer].empty()) continue;
        names[layer] = std::string(name);
        return layer;
    }
    throw std::runtime_error("no free layer for '" + std::string(name) + "'");
}

void LayerMask::ResetNames() {
    Names() = BuiltInNames();
}

}  // namespace engine
