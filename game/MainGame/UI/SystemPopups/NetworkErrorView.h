#pragma once
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/MainGame/InternetCheck/InternetCheckHandle.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The no-connection popup with its retry button. It blocks what needed the
/// network (the start-up, an ad button) until a retry finds the game online,
/// then runs that action's continuation and closes. Not a back-stack element:
/// the back key passes it by and acts on the stacked view beneath it, or opens
/// the quit popup. A view of GlobalUIManager; lives as long as its object.
class NetworkErrorView final : public BaseView {
public:
    engine::Weak<engine::Button> _retryButton;  // set by the scene builder

    /// Keeps the query and the continuation and opens; ignored while shown,
    /// so the first asker's query and continuation stay.
    void SetPopup(std::shared_ptr<InternetCheckHandle> internetCheckHandle,
                  std::function<void()> onNetworkAvailable);
    void ShowView() override;
    void HideView(std::function<void()> onHidden = {}) override;  // stops a running retry
    /// Starts a retry unless one runs; the retry event is sent on every press.
    void OnRetryButtonClicked();

    bool IsRetrying() const { return retryRoutine_.Running(); }
    const std::shared_ptr<InternetCheckHandle>& Handle() const { return _internetCheckHandle; }

    /// The inactive popup: its title and the Retry button.
    static NetworkErrorView& Template(engine::GameObject& canvas);

protected:
    void OnEnable() override;  // binds the retry button
    void OnDisable() override;

private:
    engine::Routine RetryRoutine();
    void SetRetryClickable(bool clickable);

    std::shared_ptr<InternetCheckHandle> _internetCheckHandle;
    std::function<void()> _onNetworkAvailable;  // run once, then forgotten
    engine::RoutineHandle retryRoutine_;
    engine::Subscription retryClick_;
};

}  // namespace game
