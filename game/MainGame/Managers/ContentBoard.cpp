#include "game/MainGame/Managers/ContentBoard.h"

#include "engine/content/ContentFolder.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/DragAndDrop/BoardItemMover.h"
#include "game/MainGame/Gameplay/BoardAreaManager.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"
#include "game/MainGame/Managers/CoreGameplayManager.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/ScriptableObjects/ContentCheck.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/OrderStripBuilder.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

/// The merge board's definitions and orders of the content, checked against each other.
ContentBoard::Checked ContentBoard::Load() {
    auto content = std::make_shared<const BoardContent>(BoardContent::Load(engine::ContentFolder::Default()));
    auto orders =
        std::make_shared<const OrdersContent>(OrdersContent::Load(engine::ContentFolder::Default()));
    // The assets must agree with each other, not only each with itself: fail here, at start-up.
    ContentCheck::Check(engine::ContentFolder::Default(), *content, *orders,
                        ExperienceLevelManager::LoadExperienceLevels(
                            engine::ContentFolder::Default().Open(ExperienceLevelManager::kContentFile)));
    return {content, orders};
}

/// The merge board of the content, its managers bound to the board steps.
StartupScene::BoardBuilder ContentBoard::Builder(const Checked& checked) {
    std::shared_ptr<const BoardContent> content = checked.board;
    std::shared_ptr<const OrdersContent> orders = checked.orders;
    return [content, orders](engine::GameObject& root, CoreGameplayManager& core) {
        BoardBuilder::Make(*content).build(root);
        // The order levels, the strip and the serve flights join the board before its set-up runs.
        OrderStripBuilder::Attach(root, *orders);
        // The strip stands under the wallet strip, beside the Home button.
        if (engine::GameObject* strip = root.Find("Canvas/GameOrdersView")) {
            if (engine::RectTransform* rect = strip->GetComponent<engine::RectTransform>()) {
                // To the screen's edge; the gift box takes the strip's right end while gifts wait.
                rect->SetAnchors({0.2f, 0.815f}, {0.98f, 0.91f});
                rect->SetOffsetMin({0.0f, 0.0f});
                rect->SetOffsetMax({0.0f, 0.0f});
                if (CharacterGiftView* gifts = root.GetComponentInChildren<CharacterGiftView>(true))
                    gifts->orderStrip = rect;
            }
            // Cards keep their own size: shrink the row to the band.
            if (engine::GameObject* cards = strip->Find("Cards"))
                cards->transform().SetLocalScale({0.7f, 0.7f, 1.0f});
        }
        core.boardDataHandler = root.GetComponentInChildren<BoardDataHandler>(true);
        core.gameStorageHandler = root.GetComponentInChildren<GameStorageHandler>(true);
        core.boardSteps.itemsFactory = [] {
            if (ItemsFactory* factory = ItemsFactory::Instance()) factory->Initialize();
        };
        core.boardSteps.boardData = [] {
            if (BoardDataHandler* data = BoardDataHandler::Instance()) data->Initialize();
        };
        core.boardSteps.board = [] {
            if (BoardManager* board = BoardManager::Instance()) board->Initialize();
        };
        core.boardSteps.boardAreas = [] {
            if (BoardAreaManager* areas = BoardAreaManager::Instance()) areas->UnlockCells();
        };
        core.boardSteps.orders = [] {
            if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->Initialize();
        };
        core.boardSteps.storage = [] {
            if (GameStorageHandler* storage = GameStorageHandler::Instance()) storage->Initialize();
        };
        core.boardSteps.mergeHint = [] {
            if (ItemMergeHintManager* hint = ItemMergeHintManager::Instance()) hint->Initialize();
        };
        core.boardSteps.itemMover = [weak = engine::Weak<CoreGameplayManager>(&core)] {
            CoreGameplayManager* board = weak.Get();
            BoardItemMover* mover =
                board == nullptr ? nullptr : board->gameObject().GetComponentInChildren<BoardItemMover>();
            if (mover != nullptr) mover->Initialize();
        };
        core.boardSteps.characterGiftView = [] {
            if (CharacterGiftView* gifts = CoreUIManager::GetView<CharacterGiftView>()) gifts->Initialize();
        };
    };
}

}  // namespace game
