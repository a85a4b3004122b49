#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace game {

/// The tester's ad panel: Init raises onInit, whose listeners the scene
/// builder sets; Test Suite waits a second and ends (the simulated ad network
/// has no test suite of its own to open). Nothing happens when the panel is
/// switched on or off. Lives on its row in a tester panel.
class AdMediationTestSuite final : public engine::Behaviour {
public:
    engine::Event<> onInit;

    void OnInit();
    void OnMediationTestSuite();
    void HandleMediationTestSuiteDismissed();

    /// Builds the row (InitAdsButton, TestSuiteButton) centred at (x, y) in the parent.
    static AdMediationTestSuite& Template(engine::GameObject& parent, float x, float y);

private:
    engine::Routine WaitForSuite();
};

}  // namespace game
