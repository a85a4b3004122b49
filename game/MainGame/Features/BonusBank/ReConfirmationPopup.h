#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// A give-up-or-rethink question beside the gem bank's popup: give up runs
/// the caller's action and closes, rethink only closes. Built and registered
/// with the game scene's views; the bank asks through ConfirmationView, so
/// nothing opens this one yet.
class ReConfirmationPopup final : public BaseView, public IStackElement {
public:
    void ShowPopup(std::function<void()> onGiveUp);
    void OnGiveUPClick();
    void OnRethinkClick();

    /// Builds the popup, inactive, under canvas.
    static ReConfirmationPopup& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ReConfirmationPopup>(*this);
    }

private:
    std::function<void()> _onGiveUp;  // run at most once per ShowPopup
};

}  // namespace game
