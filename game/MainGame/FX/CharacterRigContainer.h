#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/rig/SkeletonData.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// The customer figures by customer type. Every type wears the same
/// placeholder skeleton (content/Orders/CustomerFigure.json) under its own
/// name, which the figure shows. Shared and immutable once made.
struct CharacterRigContainer {
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>> rigs;

    /// None for a type without a figure.
    std::shared_ptr<const engine::SkeletonData> GetCharacterRig(const std::string& characterId) const;

    /// One figure per type from the figure file's text; throws engine::ContentError.
    static std::shared_ptr<const CharacterRigContainer> Make(const std::vector<ComponentId>& types,
                                                             const std::string& figureText);
};

}  // namespace game
