#pragma once
// A board over a small content set, on top of the save side of one game
// session: the wallet, the board-side container and the coordinator. Built
// from the real board template and set up in the board's order, so suites of
// the board, its items and its neighbours share one realistic fixture.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "tests/game/MainGame/FX/ToastPictures.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"
#include "tests/support/board/BoardEntry.h"

namespace game::testing {

/// One record text as the board keeps it.
inline std::string Record(const std::string& itemId, int itemType = 1) {
    return engine::json::Dump(engine::json::Value{{"itemId", itemId}, {"itemType", itemType}});
}

/// A starting board of `rows` (cell counts) with the given records, every other cell "".
inline std::string StartingBoard(const std::vector<int>& rows, const std::map<int, std::string>& items = {}) {
    engine::json::Value board = engine::json::Value::object();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r]; ++c) {
            int id = c + static_cast<int>(r) * Cell::kRowFactor;
            auto found = items.find(id);
            board[std::to_string(id)] = found == items.end() ? std::string() : found->second;
        }
    }
    return engine::json::Dump(board);
}

/// Three chains: flowers (sold for 5, 10, 20), junk (deleted) and a source
/// chain whose items sell only while a higher one exists.
inline constexpr const char* kItems = R"({"categoryDataSOs":[
  {"categoryId":"Flower","categoryName":"Flowers","items":[
    {"itemId":"L1_Flower","nextItemId":"L2_Flower","level":1,"itemName":"Seed","sellAmount":5},
    {"itemId":"L2_Flower","nextItemId":"L3_Flower","level":2,"itemName":"Bud","sellAmount":10},
    {"itemId":"L3_Flower","level":3,"itemName":"Rose","sellAmount":20}]},
  {"categoryId":"Junk","items":[
    {"itemId":"L1_Junk","nextItemId":"L2_Junk","level":1,"isDeletable":true,"sellAmount":7},
    {"itemId":"L2_Junk","level":2,"isDeletable":true}]},
  {"categoryId":"Tool","items":[
    {"itemId":"L1_Tool","nextItemId":"L2_Tool","level":1,"sellAmount":3},
    {"itemId":"L2_Tool","level":2,"sellAmount":6}]}],
  "sourceCategories":["Tool"]})";

inline BoardContent MakeContent(const std::vector<int>& rows, const std::string& liveBuildData) {
    BoardContent content;
    content.items = BoardItemsDataSO::Load(engine::ContentFile::FromText("Items/BoardItems", kItems));
    content.idBind =
        IdBindSO::Load(engine::ContentFile::FromText(
                           "Items/IdBindSO", R"({"baseItemDataSOs":["L1_Flower","L2_Flower","L3_Flower"]})"),
                       *content.items);
    // Every cell of rows 0-4 is area 1; further rows are area 2, the last row area 3.
    engine::json::Value areas = engine::json::Value::array();
    for (int a = 1; a <= 3; ++a) {
        engine::json::Value cells = engine::json::Value::array();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            int area = r < 5 ? 1 : (r + 1 == rows.size() ? 3 : 2);
            if (area != a) continue;
            for (int c = 0; c < rows[r]; ++c)
                cells.push_back({{"rowIndex", static_cast<int>(r)}, {"colIndex", c}});
        }
        areas.push_back({{"areaId", a}, {"cellList", cells}});
    }
    content.areas = BoardAreaSO::Load(
        engine::ContentFile::FromText("Board/BoardAreaSO", engine::json::Dump({{"boardAreaList", areas}})));
    content.shape.rows = rows;
    content.shape.liveBuildData = liveBuildData;
    return content;
}

class BoardSession {
public:
    BoardSession() { engine::Prefs::Use(store); }
    ~BoardSession() {
        session.reset();
        engine::Prefs::Use(nullptr);
    }

    /// A new game session (the save side reloads) and a board entry.
    void Enter(const std::vector<int>& rows, const std::string& liveBuildData) {
        session.reset();
        session = std::make_unique<WalletSession>();
        engine::GameObject::Create("Discovery").AddComponent<DiscoveryHandler>();
        game::testing::GiveToastPictures(
            engine::GameObject::Create("Toasts").AddComponent<ToastMessageHandler>());
        content = MakeContent(rows, liveBuildData);
        int before = store->writes;
        engine::Instantiate(BoardBuilder::Make(content));
        BoardEntry::InitializeBoard();
        boardLoadWrites = store->writes - before;
    }

    BoardManager& board() { return *BoardManager::Instance(); }
    Cell& CellAt(int row, int column) { return *board().GetSellByRowAndColumn(row, column); }
    BaseItem* ItemAt(int row, int column) { return CellAt(row, column).GetBaseItem(); }
    MiniInfoView& bar() { return *CoreUIManager::GetView<MiniInfoView>(); }
    ItemFrameHandler& frame() { return *ItemFrameHandler::Instance(); }
    int Coins() { return session->wallet->GetRewardValue("Coin"); }
    void RunFrames(int count) { session->engine.RunFrames(count); }
    /// The board dictionary as last saved under "GamePlayDataManager".
    engine::json::Value SavedBoard() {
        engine::json::Value all = engine::json::Parse(engine::Prefs::GetString("GamePlayDataManager"));
        return all.at("COREGAME_BOARD_DATA_KEY").at("BoardData");
    }

    std::shared_ptr<WatchedStore> store = std::make_shared<WatchedStore>();
    std::unique_ptr<WalletSession> session;
    BoardContent content;
    int boardLoadWrites = 0;  // store writes while the last board was made and loaded
};

}  // namespace game::testing
