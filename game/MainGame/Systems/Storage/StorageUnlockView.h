#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The popup that announces the storage when the player's level opens it:
/// what the storage box is for, and a button that closes it. Opened once per
/// install by the storage's feature gate on the board, through the popup
/// queue. A view of the gameplay registry for the whole run.
class StorageUnlockView final : public BaseView, public IStackElement, public IQueueElement {
public:
    /// Hands the popup to the queue, which opens it in its turn.
    void ShowView() override;
    void OnOpenResponseReceived() override;
    void OnTapButtonClick();  // closes it

    /// The inactive popup over a dark backdrop: title, message and TapButton.
    static StorageUnlockView& Template(engine::GameObject& canvas);
};

}  // namespace game
