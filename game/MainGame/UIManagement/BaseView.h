#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

/// Base of every screen and popup. Shown and hidden through its registry
/// (a UIManager) or by the code that owns it. This base switches its object
/// on and off; views with animations override ShowView and HideView.
/// Lives as long as its object.
class BaseView : public engine::Behaviour {
public:
    virtual void ShowView();
    /// Hides the view, then calls onHidden (may be empty).
    virtual void HideView(std::function<void()> onHidden = {});
    /// True while the view is shown.
    virtual bool IsActive() const;
};

}  // namespace game
