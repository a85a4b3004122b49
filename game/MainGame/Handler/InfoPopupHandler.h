#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class BaseItemDataSO;
class ItemInfoView;

/// Opens the item chain popup: the item's category with, below it, what the
/// item produces or, for an item that produces nothing, the sources of its
/// category. A manager of the game scene, alive for the run; the info bar,
/// the popup's own holders, order items and reward views call it.
class InfoPopupHandler final : public Manager<InfoPopupHandler> {
public:
    static constexpr const char* sourceText = "Source";
    static constexpr const char* producesText = "Produces";

    /// The popup for an item id of the board's definitions; an unknown id logs and opens nothing.
    void ShowItemInfoView(const std::string& itemId, bool keepItemUnlocked);
    void ShowItemInfoView(const BaseItemDataSO& itemDataSO, const std::vector<std::string>& spawnItems,
                          bool keepItemUnlocked);
    const std::string& BottomText() const { return _bottomText; }

protected:
    void Awake() override;

private:
    ItemInfoView* View();

    engine::Weak<ItemInfoView> _itemInfoView;  // looked up at the first use
    std::string _bottomText;                   // the caption of the last popup
};

}  // namespace game
