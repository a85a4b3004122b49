#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/InputField.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The tester's value popup: the wallet's XP points, energy, coins and gems
/// in four number inputs, set all at once. Submitting takes each id's whole
/// current amount out of the wallet and then adds the typed one, so the
/// wallet's listeners see a spend of the old amount and a gain of the new.
/// Nothing changes unless all four inputs hold whole numbers. One per game
/// scene, on an object of its own whose child is the popup; opened from the
/// tester panels of the home and the board.
class TestFieldManager final : public Manager<TestFieldManager> {
public:
    engine::Weak<engine::GameObject> popup;              // set by the template
    engine::Weak<engine::InputField> xpLevelInputField;  // holds the wallet's "XP Point"
    engine::Weak<engine::InputField> energyInputField;
    engine::Weak<engine::InputField> coinInputField;
    engine::Weak<engine::InputField> gemInputField;
    engine::Weak<engine::InputField> orderInputField;  // cleared on show, read by nothing

    void ShowPopup();
    void HidePopup();
    void OnSubmitButtonClick();

    /// Builds the manager's object under the canvas, the popup (Popup/Panel/...) hidden.
    static TestFieldManager& Template(engine::GameObject& canvas);
};

}  // namespace game
