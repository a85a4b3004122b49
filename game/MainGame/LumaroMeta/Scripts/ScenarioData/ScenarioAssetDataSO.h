#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

/// The catalog entry of one scenario, at the address "scenario" + N: its
/// number, the texts and pictures of the episode list and every address to
/// download for it.
struct ScenarioAssetDataSO {
    int scenarioIndex = 0;  // 1-based
    std::string characterName;
    std::string scenarioName;
    std::string description;
    engine::SpritePtr characterSprite;
    engine::SpritePtr scenarioIncompletionSprite;  // the episode list's not-finished picture
    engine::SpritePtr scenarioCompletionSprite;    // and its finished one
    mutable bool isDownloaded = false;             // set by the catalog check and the downloader
    std::vector<std::string> scenarioAssetAddresses;

    int ScenarioIndex() const { return scenarioIndex; }
    const std::vector<std::string>& AssetAddresses() const { return scenarioAssetAddresses; }
};

}  // namespace game
