#pragma once
#include <map>
#include <set>
#include <string>

#include "game/MainGame/Managers/Manager.h"

namespace game {

class BaseItem;

/// The discovery book: which item ids of each category the player has seen
/// on the board. For now the book lives for the run and is not saved. A
/// manager of the game.
class DiscoveryHandler final : public Manager<DiscoveryHandler> {
public:
    /// Records the item's id under its category the first time it is seen.
    void OnItemInstantiate(const BaseItem& item);
    bool IsDiscovered(const std::string& categoryId, const std::string& itemId) const;

private:
    std::map<std::string, std::set<std::string>> discovered_;
};

}  // namespace game
