#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace game {

/// The name of one piece of story content. `bundleKey` is what the asset
/// layer looks up; `assetKey` rides along for the log. Every address the story
/// makes has both keys equal. A plain value.
struct AssetAddress {
    std::string bundleKey;
    std::string assetKey;

    AssetAddress() = default;
    explicit AssetAddress(std::string key) : bundleKey(key), assetKey(std::move(key)) {}
    AssetAddress(std::string bundle, std::string asset)
        : bundleKey(std::move(bundle)), assetKey(std::move(asset)) {}

    /// Both keys empty; loaders go back to it when they unload.
    static AssetAddress Default() { return {}; }

    bool operator==(const AssetAddress& other) const = default;
    /// The hash of bundleKey exclusive-or the hash of assetKey.
    std::size_t GetHashCode() const;

    // The story's addresses for scenario N (1-based, plain decimal).
    static AssetAddress GenerateScenarioMapAddress(int scenario);         // "scenario12"
    static AssetAddress GenerateCommonScenarioDataAddress(int scenario);  // "scenario12_common_data"
    static AssetAddress GenerateCharacterAddress(int scenario);           // "char12"
    static AssetAddress GenerateAnimationDataAssetAddress(int scenario);  // "char12_animations_data"
    static AssetAddress GenerateRoomAddress(int scenario);                // "room12"
    static AssetAddress GenerateDialogueAddress(int scenario);            // "dialogue12"
};

}  // namespace game

template <>
struct std::hash<game::AssetAddress> {
    std::size_t operator()(const game::AssetAddress& address) const { return address.GetHashCode(); }
};
