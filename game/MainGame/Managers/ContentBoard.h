#pragma once
#include <memory>

#include "game/MainGame/Gameplay/BoardContent.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/Systems/Orders/OrdersContent.h"

namespace game {

/// The merge board the game ships with: its definitions and orders read from
/// the content folder and checked against each other, and the builder that
/// adds that board under the board root with its managers bound to the
/// root's board steps.
class ContentBoard final {
public:
    struct Checked {
        std::shared_ptr<const BoardContent> board;
        std::shared_ptr<const OrdersContent> orders;
    };

    /// Reads the run's content folder; bad or disagreeing assets raise here, at start-up.
    static Checked Load();
    static StartupScene::BoardBuilder Builder(const Checked& checked);
};

}  // namespace game
