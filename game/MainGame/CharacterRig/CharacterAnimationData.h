#pragma once
#include <string>

#include "engine/json/JsonRecord.h"

namespace game {

/// One entry of a character's animation table: the animation's name in the
/// skeleton, the one that follows when it has run its length ("None" or
/// empty for none), and whether it loops. Read from content.
struct CharacterAnimationData {
    std::string animationId;
    std::string nextAnimationId = "None";
    bool isLoop = false;

    bool HasNext() const { return !nextAnimationId.empty() && nextAnimationId != "None"; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CharacterAnimationData, animationId, nextAnimationId, isLoop)

}  // namespace game
