#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

/// One item slot of the new-source popup: the picture of an item the source
/// makes, with a marker when the source's previous level did not make it.
/// On the slot's object, for as long as the popup.
class DiscoveredSpawnItem final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> _itemImage;  // set by the template
    engine::Weak<engine::Image> _newTag;     // set by the template

    /// Shows the slot with the picture, and the marker exactly when isNew.
    void SetItem(std::shared_ptr<const engine::Sprite> sprite, bool isNew);
    /// Hides the marker and the slot.
    void ResetItem();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DiscoveredSpawnItem>(*this);
    }
};

}  // namespace game
