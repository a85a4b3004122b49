#pragma once
#include <memory>
#include <string>

#include "game/MainGame/Gameplay/Items/CollectableBoardItem.h"

namespace game {

/// A Dog Rescue token on the board: its quantity is the tokens it is worth.
/// A second tap on the selected token (or the info bar's collect button)
/// counts them for the event, frees its cell, saves the board and leaves, all
/// in that tap; the flight of its tokens to the board's Dog Rescue button is
/// only shown. Merges along its chain and can be stored like any chain item.
/// Made by the ItemsFactory from the token template; lives until it is
/// collected, merged away or converted after its run.
class DogRescueItem final : public CollectableBoardItem {
public:
    static constexpr int kMaxTokens = 5;  // icons of one flight
    static constexpr float kTokenSpread = 0.5f;

    static ItemTemplate MakeTemplate();

    game::ItemType ItemType() const override { return game::ItemType::DogRescueCollectable; }
    std::string Description() const override { return TokenDescription(); }
    /// The tokens to the event's pending count, with the collection analytics.
    void CollectItem() override;
    void OnPointerSecondClick() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DogRescueItem>(*this);
    }

protected:
    std::string KindName() const override { return "dog rescue token"; }
};

}  // namespace game
