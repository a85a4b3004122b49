#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace game {

class StorageOutEffect;

/// Marks items that left the main storage: each gets a hidden effect as a
/// child when it is placed on the board, and the whole batch shows once the
/// storage popup has hidden, each removed three seconds later. Lives on the
/// board's animation object, reached through CoreAnimationManager.
class ItemStorageOutAnimation final : public engine::Behaviour {
public:
    engine::Template _storageOutEffect;  // set by the builder; must carry a StorageOutEffect

    void GenerateStorageOutAnimation(engine::Transform& transform);
    void PlayStorageOutAnimation();
    int WaitingCount() const { return static_cast<int>(_effects.size()); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ItemStorageOutAnimation>(*this);
    }

private:
    engine::Routine RemoveAfter(engine::Weak<engine::GameObject> effect, float seconds);

    std::vector<engine::Weak<StorageOutEffect>> _effects;  // made, waiting to be played
};

}  // namespace game
