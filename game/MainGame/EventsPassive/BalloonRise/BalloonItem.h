#pragma once
#include <memory>
#include <string>

#include "game/MainGame/Gameplay/Items/CollectableBoardItem.h"

namespace game {

/// A Balloon Rise balloon on the board: its quantity is its points. A second
/// tap on the selected balloon (or the info bar's collect button) hands the
/// points to the event's pending pool, frees its cell and flies its tokens to
/// the board's Balloon Rise widget. Merges along its chain and can be stored
/// like any chain item. Made by the ItemsFactory from the balloon template;
/// lives until it is collected, merged away or converted after its run.
class BalloonItem final : public CollectableBoardItem {
public:
    static constexpr int kMaxTokens = 5;  // icons of one flight
    static constexpr float kTokenSpread = 0.5f;

    static ItemTemplate MakeTemplate();

    game::ItemType ItemType() const override { return game::ItemType::Balloon; }
    std::string Description() const override { return TokenDescription(); }
    /// The points to the event's pending pool, with the collection analytics.
    void CollectItem() override;
    void OnPointerSecondClick() override;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BalloonItem>(*this); }

protected:
    std::string KindName() const override { return "balloon"; }
};

}  // namespace game
