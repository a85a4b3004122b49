#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/CancelButton.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The strip shown in edit mode: what the player can do, and the cancel
/// button that leaves edit mode. It leaves the world above it free for the
/// edit buttons' taps. The back key does not leave edit mode. A view of
/// GameplayUIManager.
class EditButtonsControllerView final : public BaseView, public IStackElement {
public:
    static constexpr const char* kHint = "Tap a task's button to change your choice";

    engine::Weak<CancelButton> _cancelButton;

    void SetOnBackButton(std::function<void()> action);
    void OnBackClick() override {}
    bool IsPopup() const override { return false; }

    /// Builds the strip, inactive, along the bottom of the canvas object.
    static EditButtonsControllerView& Template(engine::GameObject& canvas);
};

}  // namespace game
