#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"

namespace game {

/// The tips the loading screen picks from, read from content/Tutorial/Tips.json.
/// Authored content, loaded by whoever builds the loading screen; a plain value.
struct TipsDataSO {
    static constexpr std::string_view kContentFile = "Tutorial/Tips";

    std::vector<std::string> _tipsText;  // not empty; no entry is empty

    /// One entry chosen uniformly with the shared random generator.
    const std::string& GetRandomTips() const;

    /// Throws engine::ContentError naming the asset and the field.
    static TipsDataSO Load(const engine::ContentFile& file);
};

}  // namespace game
