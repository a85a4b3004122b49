#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The question before the tester's full reset: Confirm deletes every
/// preference and quits (GameKillUtility), Cancel and the back key only
/// close. Opened from the tester panels; lives as long as its object.
class GameKillConfirmationView final : public BaseView, public IStackElement {
public:
    void OnCancelClick();
    void OnConfirmClick();
    void OnBackClick() override { OnCancelClick(); }

    /// Builds the popup, inactive, under the canvas object.
    static GameKillConfirmationView& Template(engine::GameObject& canvas);
};

}  // namespace game
