#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The notice that every card of the day's set has been taken, with one
/// button that closes it. Opened when the last card is paid and by the home
/// button while the set is done. A view of GameplayUIManager for the run.
class TreasureHuntEndView final : public BaseView, public IStackElement {
public:
    void OnClickGreatButton() { HideView(); }

    static TreasureHuntEndView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TreasureHuntEndView>(*this);
    }
};

}  // namespace game
