/*
 * Builds a whole playable board with an order strip from a few lines of test code, and gives tests
 * short ways to reach the cards. Order, Level and Table nest into one JSON text. EnterWithOrders
 * loads that text, sets up wallet, toasts, content and views, starts the board and runs it until
 * the cards are in. The accessors work on singletons and mapped views, so they are valid only
 * after a session has been entered.
 */
#pragma once
// The board fixture with the orders attached as the board entry attaches
// them, a back button and the action bus; levels come from a text table.
#include <functional>
#include <memory>
#include <string>

#include "engine/content/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Orders/OrderStripBuilder.h"
#include "game/MainGame/Systems/Orders/OrderView.h"
#include "game/MainGame/UI/Gameplay/GameplayView.h"
#include "tests/game/MainGame/FX/ToastPictures.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game::testing {

// A skeleton with one bone and the four clips the customers play. The clip lengths matter to tests
// that count frames: "Out" at 0.5 s is a walk of 30 frames.
inline constexpr const char* kFigure =
    R"({"bones":[{"name":"root"}],"animations":[{"name":"In","duration":0.5},{"name":"Idle","duration":1},
        {"name":"Completed","duration":1},{"name":"Out","duration":0.5}]})";

// Adds orders on top of the plain board session, which holds the wallet session, the content and
// the stepping of frames.
class OrdersSession : public BoardSession {
public:
    /// Enters a board of two rows with `items` and the orders of `levelsJson`.
    void EnterWithOrders(const std::string& levelsJson, const std::map<int, std::string>& items,
                         int maxVisible = 0) {
        // The old session is destroyed before the new one is built. Assigning alone would
        // construct the new one while the old still existed.
        session.reset();
        session = std::make_unique<WalletSession>();
        engine::GameObject::Create("Discovery").AddComponent<DiscoveryHandler>();
        game::testing::GiveToastPictures(
            engine::GameObject::Create("Toasts").AddComponent<ToastMessageHandler>());
        // Runs after the wallet session exists and before any board object does, so a test can put
        // in managers that the board should find at its start.
        if (beforeBoard) beforeBoard();
        content = MakeContent({7, 7}, StartingBoard({7, 7}, items));
        OrdersContent orders;
        orders.levels =
            AllLevelDataSO::Load(engine::ContentFile::FromText("Orders/AllLevelDataSO", levelsJson));
        // Rigs are made for the customers named in the table, so the levels have to be loaded
        // first. The clip names must match those in kFigure.
        orders.characterRigs = CharacterRigContainer::Make(
            orders.levels->customers, kFigure,
            {{"In"}, {"Idle", "None", true}, {"Completed", "None", true}, {"Out"}});
        (void)maxVisible;
        // The order strip and the gameplay view go onto the board's root before InitializeBoard,
        // so that they are there when the board starts.
        engine::GameObject& root = engine::Instantiate(BoardBuilder::Make(content));
        OrderStripBuilder::Attach(root, orders);
        engine::GameObject& screen = engine::GameObject::Create("GameplayView", &root);
        back = &engine::GameObject::Create("Back", &screen).AddComponent<engine::Button>();
        GameplayView& view = screen.AddComponent<GameplayView>();
        view.backButton = back;
        // MapViews has to follow the insertion, so that the new view is among those mapped.
        CoreUIManager::Instance()->views.emplace_back(&view);
        CoreUIManager::Instance()->MapViews();
        BoardEntry::InitializeBoard();
        view.ToggleBackButton(true);
        // Two seconds at 60 frames a second. Tests therefore begin with the strip at rest.
        RunFrames(120);  // the cards come in one after the other
    }

    GameOrderHandler& orders() { return *GameOrderHandler::Instance(); }
    CoreLevelManager& levels() { return *CoreLevelManager::Instance(); }
    GameOrdersView& strip() { return *CoreUIManager::GetView<GameOrdersView>(); }
    CharacterGiftView& gift() { return *CoreUIManager::GetView<CharacterGiftView>(); }
    // Searches just the strip's current list, so it returns null for an unknown id and also for a
    // served order whose card is still playing its farewell.
    OrderView* CardOf(const std::string& orderId) {
        for (OrderView* view : strip().OrderViewList())
            if (view->customerOrder->OrderId == orderId) return view;
        return nullptr;
    }
    // False both when the order has no card and when its button is hidden, so it can be asked at
    // any time after entering.
    bool ServeShown(const std::string& orderId) {
        OrderView* card = CardOf(orderId);
        return card != nullptr && card->completeButton.Get()->gameObject().activeSelf();
    }
    // Fires the click event itself. The order must be on the strip, since the card is used without
    // a null check.
    void Serve(const std::string& orderId) { CardOf(orderId)->completeButton.Get()->onClick.Invoke(); }

    // Points into the scene and is set anew by each EnterWithOrders; the scene owns the button.
    engine::Button* back = nullptr;
    std::function<void()> beforeBoard;  // run in the new session, before the board is made
};

/// One order as table text: id, customer, item ids, coins and XP points.
inline std::string Order(const std::string& id, const std::string& customer, std::vector<std::string> items,
                         int coins = 5, int xp = 2) {
    // A comma goes before each item but the first: two ids give two objects with one comma between
    // them, and no ids give an empty array.
    std::string list;
    for (const std::string& item : items)
        list += (list.empty() ? "" : ",") + ("{\"stringId\":\"" + item + "\"}");
    // The ids are pasted in as they are, without escaping, so they must not contain quotes or
    // backslashes.
    return R"({"orderId":")" + id + R"(","customerId":{"stringId":")" + customer + R"("},"ordersItems":[)" +
           list + R"(],"orderRewards":[{"rewardId":{"stringId":"Coin"},"quantity":)" + std::to_string(coins) +
           R"(},{"rewardId":{"stringId":"XP Point"},"quantity":)" + std::to_string(xp) + "}]}";
}

// Takes orders already turned into text by Order. maxVisible limits how many cards show at once,
// and gems is the reward for the level.
inline std::string Level(int number, const std::vector<std::string>& orders, int maxVisible, int gems = 2) {
    std::string list;
    for (const std::string& order : orders)
        list += (list.empty() ? "" : ",") + order;
    return R"({"levelNo":)" + std::to_string(number) + R"(,"maxVisibleOrders":)" +
           std::to_string(maxVisible) + R"(,"orders":[)" + list +
           R"(],"levelRewards":[{"rewardId":{"stringId":"Gem"},"quantity":)" + std::to_string(gems) + "}]}";
}

// Closes the nesting: Table holds levels and Level holds orders. The four customers are fixed
// here, so an order for another name would have no matching entry.
inline std::string Table(const std::vector<std::string>& levels) {
    std::string list;
    for (const std::string& level : levels)
        list += (list.empty() ? "" : ",") + level;
    return R"({"levels":[)" + list +
           R"(],"customers":[{"stringId":"Ann"},{"stringId":"Bo"},{"stringId":"Cy"},{"stringId":"Di"}]})";
}

}  // namespace game::testing
