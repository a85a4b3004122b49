#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/Systems/Storage/BaseStorageSlotView.h"

namespace game {

/// A slot of the main storage view: a tap puts its item on the first empty
/// board cell, and a stored item dragged onto it is stored at its index.
/// Made by StorageMainView::GenerateSlot, one per slot; lives with the board.
class MainStorageSlotView final : public BaseStorageSlotView {
public:
    /// The slot template: an inactive square with its item picture inside.
    static engine::Template MakeTemplate();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MainStorageSlotView>(*this);
    }

protected:
    void OnRemoveClick() override;
};

}  // namespace game
