#pragma once
#include <memory>
#include <string>

#include "game/MainGame/Gameplay/Items/Sources/StaticSimpleSourceItem.h"

namespace game {

/// The wrapped static source: a static source whose every drop is placed
/// under a wrapping, to be freed by merging an equal item onto it. Made by
/// the ItemsFactory from its own template; lives as the static source does.
class StaticWrapedSourceItem final : public StaticSimpleSourceItem {
public:
    static ItemTemplate MakeTemplate();

    game::ItemType ItemType() const override { return game::ItemType::StaticWrappedSource; }
    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void SpawnItemAtNearestCell(const std::string& itemId) override;
};

}  // namespace game
