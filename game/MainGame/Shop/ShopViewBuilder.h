#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/Shop/SimpleShopItem.h"
#include "game/MainGame/Shop/StackShopItem.h"

namespace game {

/// Builds the shop popup's objects: the panel, the scrolling list and its
/// sections with their cards and purchase buttons. The handlers fill the
/// cards from content; the builder only lays them out.
class ShopViewBuilder final {
public:
    static constexpr int kDailyCards = 3;
    static constexpr int kPackCards = 3;
    static constexpr int kFlashCards = 3;
    static constexpr int kPackageCards = 3;

    static ShopView& Make(engine::GameObject& canvas);
    /// A stock card with one stack button of every kind and its sold-out mark.
    static StackShopItem& StockCard(engine::GameObject& parent, const std::string& name,
                                    engine::Vector2 position);
    /// A pack card with one plain button of every kind.
    static SimpleShopItem& PackCard(engine::GameObject& parent, const std::string& name,
                                    engine::Vector2 position);

private:
    /// A section of the list: a header strip and its title, from top (y down).
    static engine::GameObject& Section(engine::GameObject& content, const std::string& name,
                                       const std::string& title, float top, float height);
};

}  // namespace game
