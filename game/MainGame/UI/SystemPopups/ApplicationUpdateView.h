#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The update prompt of the start-up build check: update now opens the store
/// page and leaves the prompt open; when continuing is allowed, the later
/// button and the back key close it and run the continuation. A forced update
/// cannot be left. A view of GameplayUIManager, opened through the popup
/// queue; lives as long as its object.
class ApplicationUpdateView final : public BaseView, public IStackElement, public IQueueElement {
public:
    engine::Weak<engine::GameObject> updateLater;     // the later button's object; set by the scene builder
    engine::Weak<engine::Button> _updateNowButton;    // set by the scene builder
    engine::Weak<engine::Button> _updateLaterButton;  // on updateLater; set by the scene builder

    /// Keeps the flag and the continuation and queues the prompt.
    void SetView(bool canUpdateLater, std::function<void()> updateAction);
    void OnOpenResponseReceived() override;
    void OnUpdateNowClick();
    void OnUpdateLaterClick();  // nothing when continuing is not allowed
    void OnBackClick() override;

    bool CanUpdateLater() const { return _canUpdateLater; }

    /// The inactive prompt over a dark backdrop: its title, UpdateNow and UpdateLater.
    static ApplicationUpdateView& Template(engine::GameObject& canvas);

protected:
    void OnEnable() override;  // binds the buttons
    void OnDisable() override;

private:
    std::function<void()> _updateAction;  // run once, then forgotten
    bool _canUpdateLater = false;
    engine::Subscription nowClick_;
    engine::Subscription laterClick_;
};

}  // namespace game
