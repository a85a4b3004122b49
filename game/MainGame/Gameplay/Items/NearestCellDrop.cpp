/*
 * Checks for room and energy, puts items on the board and breaks a source into its rewards. The
 * room check, the drop, the energy check and the payment are separate calls, so a caller has to
 * ask before it drops or pays. Managers are looked up on each call, and a missing one is skipped
 * or counts as a refusal.
 */
#include "game/MainGame/Gameplay/Items/NearestCellDrop.h"

#include "engine/core/Log.h"
#include "game/MainGame/FX/ScreenPoint.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/SpawnItemByEnergyTriggerData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"

namespace game {
namespace {

constexpr const char* kEnergy = "Energy";

}  // namespace

bool NearestCellDrop::HasRoom(BaseItem& item) {
    BoardManager* board = BoardManager::Instance();
    if (board != nullptr && board->IsEmptyCellAvailable()) return true;
    // The board-full picture shakes the board as well.
    if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
        toasts->PlayImageToastMessageAnimation(MessageType::GridFull,
                                               ScreenPointOfBoard(item.transform().position()));
    return false;
}

void NearestCellDrop::Drop(const std::string& itemId, Cell& from) {
    if (BoardManager* board = BoardManager::Instance()) board->GenerateItemAtNearestCell(itemId, from);
}

bool NearestCellDrop::HaveEnoughEnergy() {
    // A running handler's answer is final; the wallet is not consulted as well.
    if (GameEnergyHandler* energy = GameEnergyHandler::Instance()) return energy->HaveEnoughEnergy();
    DataManager* wallet = DataManager::Instance();
    return wallet != nullptr && wallet->GetRewardValue(kEnergy) >= 1;
}

void NearestCellDrop::OfferEnergy(const std::string& kind) {
    if (GameEnergyHandler* energy = GameEnergyHandler::Instance()) {
        energy->OnEnoughEnergyNotAvailable();
    } else {
        engine::Log::Warning(kind + ": out of energy and no energy handler to offer more");
    }
}

void NearestCellDrop::PayEnergy() {
    // The balance is not checked here; HaveEnoughEnergy does that.
    if (DataManager* wallet = DataManager::Instance()) wallet->SubtractRewardValue(kEnergy, 1, true);
}

void NearestCellDrop::ReportSpawnByEnergy(const engine::Weak<Cell>& cell) {
    TaskEngine* bus = TaskEngine::Instance();
    if (bus == nullptr) return;
    SpawnItemByEnergyTriggerData payload;
    payload.value = 1;
    payload.energySpendCell = cell;
    bus->InvokeAction(TaskID::ItemSpawnByEnergy, payload);
}

void NearestCellDrop::BreakInto(BaseItem& source, std::vector<ComponentId> rewards) {
    if (engine::Collider2D* collider = source.Collider()) collider->SetEnabled(false);
    // The cell is noted before ResetCell parts it from the source, and held weakly so that its
    // loss can be noticed later.
    engine::Weak<Cell> freed(source.MyCell());
    source.ResetCell();
    source.DestroyItem();
    Cell* cell = freed.Get();
    BoardManager* board = BoardManager::Instance();
    // The source is already gone at this point, even if nothing can be placed.
    if (cell == nullptr || board == nullptr || rewards.empty()) return;
    board->GenerateItemAtCell(rewards.front().stringId, *cell);
    for (std::size_t i = 1; i < rewards.size(); ++i) {
        Cell* around = freed.Get();
        // Room and cell are checked again each round, since every placed reward takes a cell. With
        // three rewards and one other free cell, the first fills the freed cell, the second the
        // other one, and the third is not placed.
        if (around == nullptr || !board->IsEmptyCellAvailable()) break;
        board->GenerateItemAtNearestCell(rewards[i].stringId, *around);
    }
}

}  // namespace game
