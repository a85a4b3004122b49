/*
 * Turns a scenario number into the text key of one kind of content. The generators differ only in
 * the prefix and suffix they hand to one helper, whose single-key constructor call puts the same
 * text in both keys.
 */
#include "game/MainGame/AssetManagement/AssetAddress.h"

#include "game/MainGame/AssetManagement/SCENARIO_ASSET_PREFIX.h"

namespace game {
namespace {

// The number is neither padded nor range-checked, so 7 becomes "7" and not "07".
AssetAddress Make(const char* prefix, int scenario, const char* suffix = "") {
    return AssetAddress(std::string(prefix) + std::to_string(scenario) + suffix);
}

}  // namespace

std::size_t AssetAddress::GetHashCode() const {
    return std::hash<std::string>{}(bundleKey) ^ std::hash<std::string>{}(assetKey);
}

AssetAddress AssetAddress::GenerateScenarioMapAddress(int scenario) {
    return Make(SCENARIO_ASSET_PREFIX::scenario, scenario);
}

AssetAddress AssetAddress::GenerateCommonScenarioDataAddress(int scenario) {
    return Make(SCENARIO_ASSET_PREFIX::scenario, scenario, SCENARIO_ASSET_PREFIX::common_data);
}

AssetAddress AssetAddress::GenerateCharacterAddress(int scenario) {
    // Shares its prefix with the animation data, so only the suffix keeps the two keys apart.
    return Make(SCENARIO_ASSET_PREFIX::char_, scenario);
}

AssetAddress AssetAddress::GenerateAnimationDataAssetAddress(int scenario) {
    return Make(SCENARIO_ASSET_PREFIX::char_, scenario, SCENARIO_ASSET_PREFIX::animations_data);
}

AssetAddress AssetAddress::GenerateRoomAddress(int scenario) {
    return Make(SCENARIO_ASSET_PREFIX::room, scenario);
}

AssetAddress AssetAddress::GenerateDialogueAddress(int scenario) {
    return Make(SCENARIO_ASSET_PREFIX::dialogue, scenario);
}

}  // namespace game
