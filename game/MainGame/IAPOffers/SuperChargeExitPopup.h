#pragma once
#include <functional>
#include <memory>

#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// "Give up the offer?": give up runs the action and closes; rethink only
/// closes, leaving the offer open. Owned by its super-charge popup, on a
/// child object of it.
class SuperChargeExitPopup final : public BaseView {
public:
    static constexpr const char* kQuestion = "Give up the super charge?\nThis offer is for today only.";

    /// Keeps the action and shows the question.
    void ShowPopup(std::function<void()> giveUpAction);
    void OnGiveUPClick();
    void OnRethinkClick() { HideView(); }
    bool IsShowing() const { return IsActive(); }

    static SuperChargeExitPopup& Template(engine::GameObject& parent);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SuperChargeExitPopup>(*this);
    }

private:
    std::function<void()> giveUp_;
};

}  // namespace game
