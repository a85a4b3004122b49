#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/FX/ItemAnimationDataSO.h"

namespace game {

/// The single-item hint: one item zooms in, turns, zooms out and rests, over
/// and over until stopped. Holds one item at a time; a second request while
/// one loops is ignored. On the merge hint's object, driven by SingleItemFinder.
class ItemBlinkAnimation final : public engine::Behaviour {
public:
    std::shared_ptr<const ItemAnimationDataSO> _itemAnimationDataSO;  // set by the builder

    void PlayItemBlinkAnimation(engine::Transform& itemTransform);
    /// Stops the loop and puts the item back upright at its resting scale.
    void StopItemBlinkAnimation();
    bool IsRunning() const { return loop_.Running(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ItemBlinkAnimation>(*this);
    }

private:
    engine::Routine Loop();

    engine::RoutineHandle loop_;
    engine::Weak<engine::GameObject> _itemTransform;
    engine::Vector3 rest_;  // the item's resting scale while it blinks
};

}  // namespace game
