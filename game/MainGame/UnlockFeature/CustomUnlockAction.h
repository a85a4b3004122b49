#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/MainGame/UnlockFeature/BaseUnlockAction.h"

namespace game {

/// An unlock action that runs the handlers bound by the scene builder, in
/// order; the feature name plays no part.
class CustomUnlockAction final : public BaseUnlockAction {
public:
    std::vector<std::function<void()>> action;  // set by the scene builder

    void ExecuteAction(const std::string& featureType) override;
};

}  // namespace game
