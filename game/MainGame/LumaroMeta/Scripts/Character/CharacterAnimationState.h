#pragma once
#include <map>
#include <string>

#include "engine/json/Json.h"

namespace game {

/// Which idle clip each scenario's character falls back to, saved on the
/// device under "metaCharacterAnimationState" (never uploaded). Member names
/// of charAnimStateBinding are scenario numbers.
struct CharacterAnimationState {
    std::map<int, std::string> charAnimStateBinding;

    void SetCharacterAnimation(int scenario, const std::string& clipId) {
        charAnimStateBinding[scenario] = clipId;
    }
    /// The bound clip, or "Idle_Normal" when the scenario has none.
    std::string GetCharacterAnimation(int scenario) const {
        auto found = charAnimStateBinding.find(scenario);
        return found == charAnimStateBinding.end() ? std::string("Idle_Normal") : found->second;
    }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CharacterAnimationState, charAnimStateBinding)

}  // namespace game
