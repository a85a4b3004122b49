#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace game {

/// Makes freshly filled view content settle: switches layout components
/// (layout groups, size fitters) on one a frame, then off again (or destroys
/// them) a moment later, leaving their result in place. Usually on the view's
/// object; BaseView starts it each time the view opens. Lives as long as its object.
class LayoutRefresher final : public engine::Behaviour {
public:
    std::vector<engine::Weak<engine::Behaviour>> _uiElements;  // set by the scene builder
    bool _destroyElements = false;  // destroy the elements after the refresh: it then works once

    void RefreshLayout();

private:
    engine::Routine UIElementRefreshRoutine();
};

}  // namespace game
