#include "game/MainGame/Tutorial/Helpers/TutorialRechargingSourceFinder.h"

#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItem.h"
#include "game/MainGame/Handler/ItemHandler.h"

namespace game {

void TutorialRechargingSourceFinder::AssignTargetTransform() {
    ItemHandler* items = ItemHandler::Instance();
    const ItemHandler::ItemList* sources = items == nullptr ? nullptr : items->GetItems(ItemType::Source);
    if (sources != nullptr) {
        for (const engine::Weak<BaseItem>& weak : *sources) {
            auto* source = dynamic_cast<SimpleSourceItem*>(weak.Get());  // other classes are passed over
            if (source == nullptr || source->MyCell() == nullptr || !source->IsSourceRecharging()) continue;
            onAssignTransform.Invoke(engine::Weak<engine::GameObject>(&source->MyCell()->gameObject()));
            return;
        }
    }
    onAssignTransform.Invoke(engine::Weak<engine::GameObject>());
}

}  // namespace game
