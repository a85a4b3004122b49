#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/EnvironmentButton.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class LumaroEnvironment;

/// The row of environment tabs over the home. The room, salon and wardrobe
/// tabs can be locked (the flags live only while the game runs: the scenario
/// load and paid tasks set them); a locked tab answers with the "Locked"
/// toast, centred above the row. The home and spare tabs are never locked.
class LumaroEnvironmentBar final : public Manager<LumaroEnvironmentBar> {
public:
    static constexpr const char* toastMessage = "Locked";

    std::vector<engine::Weak<EnvironmentButton>> environmentButtons;
    engine::Weak<engine::GameObject>
        toastAnchor_;  // where the "Locked" toast starts, centred over the row; none: this object
    bool IsSalonUnlocked = false;
    bool IsWardrobeUnlocked = false;
    bool IsRoomUnlocked = false;

    bool IsEnvironmentUnlocked(ENVIRONMENT_TYPE type) const;
    void SetUnlockEnvironment(ENVIRONMENT_TYPE type);
    void UnlockEnvironments() { IsRoomUnlocked = IsSalonUnlocked = IsWardrobeUnlocked = true; }
    void LockEnvironments() { IsRoomUnlocked = IsSalonUnlocked = IsWardrobeUnlocked = false; }
    /// Each tab as active, inactive or locked for the active environment; nothing without one.
    void Highlight(LumaroEnvironment* active);
    /// Every tab's tap: an unlocked type runs switchAction and clicks; a locked one shows the toast.
    void RegisterOnEnvironmentSwitched(std::function<void(ENVIRONMENT_TYPE)> switchAction);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<LumaroEnvironmentBar>(*this);
    }

protected:
    void Awake() override;

private:
    void OnTabClicked(ENVIRONMENT_TYPE type, const std::function<void(ENVIRONMENT_TYPE)>& switchAction);
};

}  // namespace game
