/*
 * Floats a bubble holding a copy of an item near a given cell, and prices bursting bubbles.
 * TryGenerateBubble checks the limits, then looks for an empty cell, and only then lets
 * GenerateBubble place the item and start its flight. Prices come from a shared table together
 * with the number of bubbles made so far.
 */
#include "game/MainGame/Gameplay/Bubble/BubbleGenerator.h"

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Bubble/BubbleItem.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/RemoteConfig/BubbleConfig.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {
namespace {

// The first BubbleConfig that has a table wins, and its pointer is shared rather than copied. When
// the table is read from the content instead, a bad one throws out of the BubbleGenerator
// constructor.
std::shared_ptr<const BubbleDataSO> SharedData() {
    if (engine::World* world = engine::World::Current())
        for (BubbleConfig* config : world->FindObjectsOfType<BubbleConfig>(true))
            if (config->dataContainer != nullptr) return config->dataContainer;
    // No start-up scene (a board of its own): the content's table, or, with
    // no content at all, no prices, said once per board.
    const engine::ContentFolder folder = engine::ContentFolder::Default();
    if (folder.Exists(BubbleDataSO::kContentFile))
        return std::make_shared<const BubbleDataSO>(
            BubbleDataSO::Load(folder.Open(BubbleDataSO::kContentFile)));
    engine::Log::Warning(std::string("bubbles: no ") + BubbleDataSO::kContentFile +
                         " in the content; bubbles cost no gems");
    return std::make_shared<const BubbleDataSO>();
}

// hasList tells a missing handler or list apart from a list with no bubbles in it. Entries whose
// item is gone, or is no BubbleItem, are left out and so do not count toward the limit.
std::vector<BubbleItem*> LiveBubbles(bool& hasList) {
    std::vector<BubbleItem*> bubbles;
    ItemHandler* items = ItemHandler::Instance();
    const ItemHandler::ItemList* list = items == nullptr ? nullptr : items->GetItems(ItemType::Bubble);
    hasList = list != nullptr;
    if (list == nullptr) return bubbles;
    for (const engine::Weak<BaseItem>& entry : *list) {
        if (BubbleItem* bubble = dynamic_cast<BubbleItem*>(entry.Get())) bubbles.push_back(bubble);
    }
    return bubbles;
}

}  // namespace

// The table is looked up once, here; a BubbleConfig that appears later is not picked up.
BubbleGenerator::BubbleGenerator() : bubbleDataSO(SharedData()) {}

void BubbleGenerator::TryGenerateBubble(const std::string& itemId, Cell* lastCell) {
    if (lastCell == nullptr || !CanGenerateBubble(itemId)) return;
    Cell* empty = nullptr;
    if (!Spiral::TryGetEmptyCell(*lastCell, empty) || empty == nullptr) return;
    GenerateBubble(itemId, *lastCell, *empty);
}

// Without a wallet the experience level is unknown and the answer is no. With two live bubbles of
// other items a third is allowed; with three, none is.
bool BubbleGenerator::CanGenerateBubble(const std::string& itemId) const {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr || wallet->GetRewardValue(CurrencyConstants::XP_LEVEL) < kXpLevelRequired)
        return false;
    bool hasList = false;
    std::vector<BubbleItem*> bubbles = LiveBubbles(hasList);
    if (!hasList) return true;
    return !IsSameBubbleItemSpawned(itemId, bubbles) && static_cast<int>(bubbles.size()) < MAX_BUBBLE_ON_GRID;
}

bool BubbleGenerator::IsSameBubbleItemSpawned(const std::string& itemId,
                                              const std::vector<BubbleItem*>& bubbles) {
    for (BubbleItem* bubble : bubbles) {
        if (bubble != nullptr && bubble->ItemId() == itemId) return true;
    }
    return false;
}

void BubbleGenerator::GenerateBubble(const std::string& itemId, Cell& lastCell, Cell& cell) {
    BoardManager* board = BoardManager::Instance();
    if (board == nullptr) return;
    // Counted before the item is made, so a price asked for during its set-up already includes
    // this bubble. The first bubble is thus priced at count 1.
    ++_bubbleCount;
    BaseItem* bubble = board->GenerateItemByType(itemId, ItemType::Bubble, cell);
    if (bubble == nullptr) return;
    engine::Weak<BaseItem> weak(bubble);
    // The bubble may be gone before its flight ends, so it is held weakly.
    auto landed = [weak] {
        if (BaseItem* arrived = weak.Get()) arrived->ItemMoveAnimationEnd();
    };
    if (ItemInAnimation* flight = CoreAnimationManager::ItemIn()) {
        flight->PlayItemAnimation(bubble->transform(), lastCell.transform().position(),
                                  cell.transform().position(), landed);
    } else {
        landed();
    }
}

// The count is read at the time of the call, so the price of a bubble already on the board can
// change as more are made.
int BubbleGenerator::GetBubbleUnlockData(int level) const {
    return bubbleDataSO == nullptr ? 0 : bubbleDataSO->GetUnlockCost(level, _bubbleCount);
}

std::string BubbleGenerator::BubbleDropItem() const {
    return bubbleDataSO == nullptr ? std::string(ComponentId::None) : bubbleDataSO->bubbleDropItem.stringId;
}

}  // namespace game
