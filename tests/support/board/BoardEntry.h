#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "game/MainGame/Gameplay/BoardContent.h"
#include "game/MainGame/Systems/Orders/OrdersContent.h"

namespace game {

/// A test scene of the board alone, for the suites and benchmarks of the
/// board's parts (the game opens the board from the home): a scene with the
/// persistent managers the board needs (wallet, saves, discovery, reward
/// flights, cameras, event system) and this component, which makes the
/// board from its template on its first frame and initialises its managers
/// in the board's fixed order. Register puts the scene at a build index for
/// the tests.
///
/// Scene objects (stable paths for scripts):
///   Game/Main Camera    board camera (orthographic) + Physics2DRaycaster on the board's input layer
///   Game/EventSystem
///   Game/Managers/...   the persistent managers
///   CoreGameplay/...    the board (see BoardBuilder)
class BoardEntry final : public engine::Behaviour {
public:
    static constexpr int kBuildIndex = 0;

    std::shared_ptr<const BoardContent> content;  // set by the scene builder
    bool initialized = false;                     // the board's managers are set up
    std::shared_ptr<const OrdersContent> orders;  // set by the scene builder; none: a board without orders

    static void Register(int buildIndex = kBuildIndex);
    /// Builds the scene's persistent part and this entry into `scene`.
    static void BuildScene(engine::Scene& scene, std::shared_ptr<const BoardContent> content);
    /// The board's set-up steps, in order, on the board made last: item
    /// factory, board data, board, areas, orders, storage, merge hint, mover, gift box.
    static void InitializeBoard();

    /// Makes the board and runs its set-up three frames later; onInitComplete
    /// (may be empty) runs 0.2 s of game time after that.
    void StartCoreGameplay(std::function<void()> onInitComplete = {});

protected:
    void Start() override { StartCoreGameplay(); }

private:
    engine::Routine InitManagers(std::function<void()> onInitComplete);
};

}  // namespace game
