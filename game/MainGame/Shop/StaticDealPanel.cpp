/*
 * Writes the section's title and fills one card per pack, in list order.
 */
#include "game/MainGame/Shop/StaticDealPanel.h"

#include "engine/ui/Text.h"
#include "game/MainGame/Shop/DailyDealPanel.h"

namespace game {

void StaticDealPanel::Init(const std::vector<MultiRewardDataSO>& packs) {
    SetDealName();
    DailyDealPanel::MatchCards(_simpleShopItems, packs.size());
    // Bounded by both counts, so packs beyond the last card are left out.
    for (size_t i = 0; i < packs.size() && i < _simpleShopItems.size(); ++i)
        if (SimpleShopItem* card = _simpleShopItems[i].Get()) card->SetView(packs[i]);
}

void StaticDealPanel::SetDealName() {
    if (engine::Text* text = _dealNameText.Get()) text->SetText(_dealName);
}

}  // namespace game
