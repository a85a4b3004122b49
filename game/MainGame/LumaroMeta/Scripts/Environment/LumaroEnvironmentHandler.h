#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/CameraOffsetHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironment.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportItemsHandler.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class EditButtonsController;
class LumaroEnvironmentBar;

/// The story scene's environments (room, salon, wardrobe, home, spare,
/// indexed by their type): shows one at a time and tells its listeners after
/// every switch. Its object is the parent under which the scenarios' rooms
/// and characters are placed. One per game scene.
class LumaroEnvironmentHandler final : public Manager<LumaroEnvironmentHandler> {
public:
    using Listener = std::shared_ptr<std::function<void(LumaroEnvironment*)>>;

    engine::Weak<game::ViewportItemsHandler> viewPortItemHandler;
    engine::Weak<game::CameraOffsetHandler> cameraOffsetHandler;
    std::vector<engine::Weak<LumaroEnvironment>> Environments;  // by ENVIRONMENT_TYPE value
    engine::Weak<game::EditButtonsController> editButtonsController;
    ENVIRONMENT_TYPE initialEnvironment = ENVIRONMENT_TYPE::ROOM;
    engine::Weak<LumaroEnvironment> activeEnvironment;
    std::vector<Listener> onEnvironmentChanged;

    game::ViewportItemsHandler* ViewportItemsHandler() const { return viewPortItemHandler.Get(); }
    LumaroEnvironment* ActiveEnvironment() const { return activeEnvironment.Get(); }
    game::CameraOffsetHandler* CameraOffsetHandler() const { return cameraOffsetHandler.Get(); }
    game::EditButtonsController* EditButtonsController() const { return editButtonsController.Get(); }
    ENVIRONMENT_TYPE ActiveEnvironmentType() const;
    ENVIRONMENT_TYPE InitialEnvironment() const { return initialEnvironment; }

    void RegisterOnEnvironmentChanged(const Listener& listener);
    void DeregisterOnEnvironmentChanged(const Listener& listener);
    /// Shows the environment of that type (none for NONE) and tells every
    /// listener; switching to the active type does nothing at all.
    void SwitchEnvironment(ENVIRONMENT_TYPE type);
    void SwitchActiveEnvironmentTo(ENVIRONMENT_TYPE type) { SwitchEnvironment(type); }
    /// The scenario's activation: the initial environment, unlocked on the bar.
    void SwitchToInitialEnvironment();
    LumaroEnvironment* GetEnvironment(ENVIRONMENT_TYPE type) const;
    /// Gives the tab row its switch and makes it follow the active environment;
    /// the handler's start or the row's waking, whichever comes later, calls it.
    void HookBar(LumaroEnvironmentBar& bar);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<LumaroEnvironmentHandler>(*this);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    bool started_ = false;
    Listener viewportListener_;
    Listener barListener_;
};

}  // namespace game
