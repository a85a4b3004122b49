#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The mark on an item just taken out of the main storage: made hidden on the
/// item by ItemStorageOutAnimation, shown once the storage popup has hidden,
/// and removed three seconds later. Lives on the effect's own object.
class StorageOutEffect final : public engine::Behaviour {
public:
    static constexpr float kLifeSeconds = 3.0f;

    void SetActive(bool value);
    /// Starts the timed removal.
    void DestroyItem();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StorageOutEffect>(*this);
    }
};

}  // namespace game
