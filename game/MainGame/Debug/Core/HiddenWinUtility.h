#pragma once
#include "game/MainGame/Debug/HiddenTapWindow.h"

namespace game {

/// The hidden order-win gesture: a clear tap target on the board screen.
/// Fifteen taps within a window run the order fill once. It answers only
/// while the build lets testers help themselves
/// (ApplicationUpdateManager::canHelp, off in the shipped content) and debug
/// mode is on, so no player can fill orders by tapping. Lives on its target,
/// made with the board.
class HiddenWinUtility final : public HiddenTapWindow {
public:
    /// Whether a tap counts: canHelp set and the debug gate open.
    bool IsAllowed() const override;

protected:
    void OnGesture() override;  // TempUICallBackManager::FillOpenOrders
};

}  // namespace game
