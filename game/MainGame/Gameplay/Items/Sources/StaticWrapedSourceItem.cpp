/*
 * Supplies the wrapped kind of static source: its own template and clone, plus one override that
 * changes how a drop is placed.
 */
#include "game/MainGame/Gameplay/Items/Sources/StaticWrapedSourceItem.h"

#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"

namespace game {

ItemTemplate StaticWrapedSourceItem::MakeTemplate() {
    engine::Template prefab{"StaticWrapedSourceItem", [](engine::GameObject& root) {
                                StaticWrapedSourceItem& item = root.AddComponent<StaticWrapedSourceItem>();
                                BuildTemplate(root, item, engine::Color(0.55f, 0.35f, 0.45f, 0.85f));
                            }};
    return ItemTemplate{game::ItemType::StaticWrappedSource, std::move(prefab)};
}

std::unique_ptr<engine::Component> StaticWrapedSourceItem::Clone() const {
    // The copy must be of this derived type; a base-class copy would lose the override that wraps
    // the drops.
    auto copy = std::make_unique<StaticWrapedSourceItem>();
    CopyTemplateFields(*copy);
    return copy;
}

void StaticWrapedSourceItem::SpawnItemAtNearestCell(const std::string& itemId) {
    Cell* cell = MyCell();
    BoardManager* board = BoardManager::Instance();
    // Without a cell or a board nothing is placed. The kind passed here is that of the dropped
    // item, not of this source.
    if (cell != nullptr && board != nullptr)
        board->GenerateItemAtNearestCell(itemId, game::ItemType::Wrapped, *cell);
}

}  // namespace game
