#pragma once
#include "engine/core/Behaviour.h"
#include "game/MainGame/Managers/LoadingType.h"

namespace game {

/// The loaded flag of one manager at start-up. Sits on a manager's object;
/// the start-up scene's ManagerLoader lists it and waits for `loaded` before
/// it switches on the next manager. Lives as long as the manager's object.
class ManagerInstanceLoader final : public engine::Behaviour {
public:
    LoadingType loadingType = LoadingType::Auto;  // set by the scene builder
    bool loaded = false;                          // this manager finished its start-up work

    void OnLoadingStart();  // a Manual loader becomes not loaded; auto is untouched
    void OnLoadingDone();   // a Manual loader becomes loaded; auto is untouched

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void Awake() override;
};

}  // namespace game
