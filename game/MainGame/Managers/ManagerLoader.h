#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"

namespace game {

/// Brings the managers up at start-up, one at a time in list order: switches
/// on the object of each entry, waits until its loader reads loaded, reports
/// the progress and goes on to the next entry in the same frame. Sits in the
/// start-up scene and lives until that scene is replaced; it runs once.
class ManagerLoader final : public Manager<ManagerLoader> {
public:
    /// The start-up order; each entry sits on an inactive manager object.
    std::vector<engine::Weak<ManagerInstanceLoader>> managers;
    std::function<void(float)> onLoadingAction;  // progress in [0, 1], or none

    /// Installs the progress handler in place of any earlier one. A handler
    /// installed after progress was reported hears the last value at once, so
    /// a loading screen shown late still fills its bar.
    void SetLoadingProgressAction(std::function<void(float)> action);

    std::optional<float> LastProgress() const { return lastProgress_; }

protected:
    void Awake() override;

private:
    engine::Routine InitManagers();
    void Report(int index, int count);

    std::optional<float> lastProgress_;  // the last value reported, heard or not
};

}  // namespace game
