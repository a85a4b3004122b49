#pragma once
#include <string>

#include "game/MainGame/Tutorial/TutorialType.h"
#include "game/MainGame/UnlockFeature/BaseUnlockAction.h"

namespace game {

class TutorialManager;

/// An unlock action that starts a tutorial when its gate finds the feature
/// open; the feature name plays no part. The manager drops the request when
/// the tutorial is completed, has no content or another one dims the screen.
class TutorialUnlockAction final : public BaseUnlockAction {
public:
    TutorialType tutorialType = TutorialType::None;  // set by the scene builder

    void ExecuteAction(const std::string& featureType) override;
    /// The tutorial manager of the run; none outside the game.
    static TutorialManager* Manager();
};

}  // namespace game
