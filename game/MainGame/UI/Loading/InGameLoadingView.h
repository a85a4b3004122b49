#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The full-screen waiting overlay with a message, shown while the game
/// talks to a service (signing in, cloud save). Closed with HideView by the
/// code that opened it. A view of GlobalUIManager; lives as long as its object.
class InGameLoadingView final : public BaseView {
public:
    engine::Weak<engine::Text> _loadingText;  // the message; set by the scene builder

    /// Writes the message and opens the overlay.
    void Show(const std::string& message);

    /// The inactive overlay with its message text.
    static InGameLoadingView& Template(engine::GameObject& canvas);
};

}  // namespace game
