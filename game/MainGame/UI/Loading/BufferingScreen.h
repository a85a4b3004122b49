#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The plain overlay the rewarded-ad flows put up while they wait for an
/// answer. Showing only switches its object on and hiding only switches it
/// off: no back stack, no queue, no animation, and the hide callback is
/// never run. A view of GameplayUIManager; lives as long as its object.
class BufferingScreen final : public BaseView {
public:
    void ShowView() override;
    /// onHidden is dropped: the ad flows go on by themselves.
    void HideView(std::function<void()> onHidden = {}) override;

    /// The inactive dimmed overlay over the whole canvas.
    static BufferingScreen& Template(engine::GameObject& canvas);
};

}  // namespace game
